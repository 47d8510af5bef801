/*
 * Runs HTTP requests through libcurl's multi interface without blocking the caller. Send
 * configures a Transfer and puts it in active_, Poll drives the network and moves finished ones to
 * ready_, and Deliver hands their responses to the callbacks. Requests that fail to start and
 * cancelled ones go straight to ready_, so callbacks run only from Poll or PollUntilIdle. Nothing
 * progresses unless one of these is called regularly. The two containers have no lock, so calls on
 * one client must not overlap between threads.
 */
#include "engine/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

constexpr long MaxRedirects = 8;
constexpr double MaxTimeoutSeconds = 24.0 * 3600.0;

// libcurl's global set-up has to come before its other use, and several clients may be
// constructed, so call_once limits it to one run per process.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("HTTP: libcurl failed to initialise");
    });
}

std::string_view MethodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The trailing set also holds CR and LF, because libcurl hands over header lines with their
    // line ending.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Method, scheme, host, port and path only: queries, user info and fragments may carry
// identifiers or credentials.
std::string LogTarget(HttpMethod method, const std::string& url) {
    std::string target(MethodName(method));
    CURLU* parsed = curl_url();
    if (!parsed || curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(parsed);
        return target + " <malformed URL>";
    }
    // libcurl allocates the text of each part, so it is copied and then released with curl_free. A
    // part the URL lacks comes back as an empty string.
    const auto part = [parsed](CURLUPart which) {
        char* text = nullptr;
        std::string value;
        if (curl_url_get(parsed, which, &text, 0) == CURLUE_OK && text) value = text;
        curl_free(text);
        return value;
    };
    target += ' ';
    target += part(CURLUPART_SCHEME);
    target += "://";
    target += part(CURLUPART_HOST);
    // Without flags libcurl reports only a port written in the URL, so a default port is not
    // logged.
    if (const std::string port = part(CURLUPART_PORT); !port.empty()) target += ':' + port;
    target += part(CURLUPART_PATH);
    curl_url_cleanup(parsed);
    return target;
}

bool StartsOnHttps(const std::string& url) {
    static constexpr std::string_view Scheme = "https://";
    return url.size() >= Scheme.size() && std::equal(Scheme.begin(), Scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool BreaksTheLine(std::string_view text) {
    // The length 3 is needed: built from the literal alone, the view would end before the NUL.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Why the request cannot be sent as given; empty when it can. Never quotes a value (it may be a
// credential), and shows a name's control characters as "?".
std::string HeaderProblem(const HttpRequest& request) {
    // A line break would end the header early and turn the rest into another line, and a NUL would
    // cut it short, since AddHeader passes a C string.
    if (BreaksTheLine(request.contentType)) return "the content type carries a carriage return, line feed or NUL";
    for (const auto& [name, value] : request.headers) {
        if (!BreaksTheLine(name) && !BreaksTheLine(value)) continue;
        std::string shown = name;
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        return fmt::format("the header \"{}\" carries a carriage return, line feed or NUL in its {}", shown,
                           BreaksTheLine(name) ? "name" : "value");
    }
    return {};
}

long TimeoutMilliseconds(double seconds) {
    // Written as a negation so that NaN takes the default along with zero and negative values.
    if (!(seconds > 0.0)) seconds = HttpRequest::DefaultTimeoutSeconds;
    // The lower bound keeps a tiny value from becoming 0, which libcurl reads as no time limit:
    // 0.0001 s gives 1 ms. The upper bound gives 86,400,000 ms, which fits a 32-bit long; infinity
    // ends up there as well.
    return static_cast<long>(std::clamp(seconds, 0.001, MaxTimeoutSeconds) * 1000.0);
}

}  // namespace

// One request from Send to its callback. libcurl keeps pointers to this object, its error buffer
// and its body, so it must stay at one address: it cannot be copied, and the client passes it
// around by unique_ptr.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string requestBody;  // libcurl reads it in place while the transfer runs
    std::string target;
    long timeoutMs = 0;
    std::size_t maxBodyBytes = HttpRequest::DefaultMaxBodyBytes;
    // Lets Finish tell a body refused by OnBody from other write errors.
    bool bodyTooLarge = false;
    bool httpsOnly = false;
    Callback callback;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    void Fail(HttpError error, std::string message) {
        response.error = error;
        response.errorMessage = std::move(message);
    }

    // Releases the connection's handle early; the transfer keeps its response for delivery.
    void Close() {
        // The easy handle goes first because it still refers to the header list, which libcurl
        // does not copy. Both pointers are then cleared so that the destructor does not free them
        // again. A handle added to the multi handle must be removed from it before this call.
        if (easy) curl_easy_cleanup(easy);
        easy = nullptr;
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }

    bool AddHeader(const std::string& line) {
        // A failed append returns null and leaves the old list intact, so headerList is replaced
        // only on success and remains there to be freed.
        curl_slist* grown = curl_slist_append(headerList, line.c_str());
        if (!grown) return false;
        headerList = grown;
        return true;
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // Compares with the room left, not with a sum that could overflow. The body never grows
        // past the limit, so the subtraction cannot wrap: with a limit of 100 and 90 bytes held,
        // 10 more are taken and 11 refused.
        if (bytes > self->maxBodyBytes - self->response.body.size()) {
            self->bodyTooLarge = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        self->response.body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new answer (after a redirect or an interim 100): only the last one's headers count.
            self->response.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so a value may contain colons itself. Repeated names stay
            // separate entries in order of arrival, and the blank line that ends the headers has
            // no colon and is skipped.
            self->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                                std::string(Trim(line.substr(colon + 1))));
        }
        return size * count;
    }

    // Returns false when libcurl refuses an option; the transfer then never starts.
    bool Configure(const HttpRequest& request, const std::string& trustedCertificatesPem) {
        easy = curl_easy_init();
        if (!easy) return false;
        bool ok = true;
        // After the first refusal the remaining options are skipped, so one check at the end is
        // enough. curl_easy_setopt is variadic and converts nothing, so every value must already
        // have the option's type, as in 1L for a long.
        const auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
        set(CURLOPT_PRIVATE, static_cast<void*>(this));
        set(CURLOPT_ERRORBUFFER, errorBuffer);
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https stays on it.
        httpsOnly = StartsOnHttps(request.url);
        set(CURLOPT_REDIR_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trustedCertificatesPem.empty()) {
            // The copy flag makes libcurl take its own copy, so neither this local blob nor the
            // PEM text has to outlive the call.
            curl_blob trusted{const_cast<char*>(trustedCertificatesPem.data()), trustedCertificatesPem.size(),
                              CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, &trusted);
        }
        // Ends at once an answer that announces a longer body; OnBody counts the others.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(
                                           maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
        set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(this));

        if (request.method == HttpMethod::Post) {
            // Copied into the transfer because the request is gone once Send returns. The size is
            // set explicitly, so a body containing NUL bytes is sent whole.
            requestBody = request.body;
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
            set(CURLOPT_POSTFIELDS, requestBody.c_str());
            // No "Expect: 100-continue" round trip before the body.
            ok = ok && AddHeader("Expect:");
        } else {
            set(CURLOPT_HTTPGET, 1L);
        }
        if (!request.contentType.empty()) ok = ok && AddHeader("Content-Type: " + request.contentType);
        for (const auto& [name, value] : request.headers) {
            // "Name:" would remove the header; "Name;" is libcurl's way to send it empty.
            ok = ok && AddHeader(value.empty() ? name + ";" : name + ": " + value);
        }
        // Set only after the last append, when the list is complete. The list must then live as
        // long as the easy handle.
        if (headerList) set(CURLOPT_HTTPHEADER, headerList);
        return ok;
    }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(std::move(options)) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // Construction still succeeds; Send checks for the null handle and reports a failure through
    // the callback.
    if (!multi_) Log::Error("HTTP: libcurl multi handle could not be created; every request will fail");
}

HttpClient::~HttpClient() {
    // Easy handles must leave the multi handle before they are cleaned up, and the multi handle
    // goes last. Callbacks still outstanding are dropped without being called.
    for (auto& [id, transfer] : active_)
        if (transfer->easy) curl_multi_remove_handle(multi_, transfer->easy);
    active_.clear();
    ready_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

// Each request gets an id, even one that cannot start. Its failure is queued and not reported from
// here, so the caller has the id before the callback can run.
HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->callback = std::move(callback);
    transfer->target = LogTarget(request.method, request.url);
    transfer->timeoutMs = TimeoutMilliseconds(request.timeoutSeconds);
    // Zero keeps the default limit; it does not mean unlimited.
    if (request.maxBodyBytes > 0) transfer->maxBodyBytes = request.maxBodyBytes;
    const RequestId id = transfer->id;

    if (std::string problem = HeaderProblem(request); !problem.empty()) {
        transfer->Fail(HttpError::InvalidRequest, std::move(problem));
    } else if (!multi_ || !transfer->Configure(request, options_.trustedCertificatesPem)) {
        transfer->Fail(HttpError::Connection, "the request could not be set up");
    } else if (const CURLMcode added = curl_multi_add_handle(multi_, transfer->easy); added != CURLM_OK) {
        transfer->Fail(HttpError::Connection, curl_multi_strerror(added));
    } else {
        // Only registered here; the first network work happens in the next Poll.
        active_.emplace(id, std::move(transfer));
        return id;
    }
    Log::Warning("HTTP {}: {} ({})", transfer->target, HttpErrorName(transfer->response.error),
                 transfer->response.errorMessage);
    // No removal from the multi handle is needed, because on each path leading here the easy
    // handle was never added to it.
    transfer->Close();
    ready_.push_back(std::move(transfer));
    return id;
}

bool HttpClient::Cancel(RequestId id) {
    const auto found = active_.find(id);
    // Also false for a request that has finished but is not yet delivered: it has left active_,
    // and its callback receives the result it already had.
    if (found == active_.end()) return false;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    active_.erase(found);
    // The order matters: libcurl requires the removal before Close cleans up the easy handle.
    curl_multi_remove_handle(multi_, transfer->easy);
    transfer->Close();
    // Discards the status, headers and body received so far, so the callback sees only the
    // cancellation.
    transfer->response = HttpResponse{};
    transfer->Fail(HttpError::Cancelled, "cancelled");
    ready_.push_back(std::move(transfer));
    return true;
}

void HttpClient::Poll() {
    if (multi_ && !active_.empty()) {
        int running = 0;
        if (const CURLMcode performed = curl_multi_perform(multi_, &running); performed != CURLM_OK)
            Log::Warning("HTTP: libcurl multi perform failed ({})", curl_multi_strerror(performed));
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with the handle's removal: read it first.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            Transfer* done = nullptr;
            // Gives back the Transfer pointer stored by Configure. Ownership is still with
            // active_, so the entry is looked up by id and moved out.
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &done);
            curl_multi_remove_handle(multi_, easy);
            if (!done) continue;
            const auto found = active_.find(done->id);
            if (found == active_.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            active_.erase(found);
            Finish(*transfer, result);
            ready_.push_back(std::move(transfer));
        }
    }
    // Runs even with no active transfer, since failed sends and cancellations may be waiting in
    // ready_.
    Deliver();
}

// Turns libcurl's result into the response's error, then releases the handle. The status is read
// first because it needs the live handle, and it is kept on failures too, for example when a
// time-out strikes after the headers.
void HttpClient::Finish(Transfer& transfer, int curlResult) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    const auto code = static_cast<CURLcode>(curlResult);
    if (code == CURLE_OK) {
        // The body and headers stay, so the callback for a 404 can still read the server's
        // explanation.
        if (response.status >= 400) transfer.Fail(HttpError::Status, fmt::format("HTTP {}", response.status));
    } else if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.body.clear();
        transfer.Fail(HttpError::TooLarge, fmt::format("the answer's body is longer than {} bytes", transfer.maxBodyBytes));
    } else {
        // The buffer usually says more than the generic text for the code, but libcurl may leave
        // it empty.
        std::string message = transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer)
                                                              : std::string(curl_easy_strerror(code));
        // An https address itself is always supported: only a redirect can lead elsewhere.
        if (code == CURLE_UNSUPPORTED_PROTOCOL && transfer.httpsOnly)
            message = "refused a redirect away from https: " + message;
        transfer.Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpError::Timeout : HttpError::Connection, message);
    }
    transfer.Close();

    switch (response.error) {
        case HttpError::None:
        case HttpError::Cancelled: break;
        case HttpError::Status: Log::Warning("HTTP {}: status {}", transfer.target, response.status); break;
        case HttpError::Timeout:
            Log::Warning("HTTP {}: time-out after {} s ({})", transfer.target,
                         static_cast<double>(transfer.timeoutMs) / 1000.0, response.errorMessage);
            break;
        case HttpError::Connection:
            Log::Warning("HTTP {}: connection failed ({})", transfer.target, response.errorMessage);
            break;
        case HttpError::TooLarge:
        case HttpError::InvalidRequest:
            Log::Warning("HTTP {}: {} ({})", transfer.target, HttpErrorName(response.error), response.errorMessage);
            break;
    }
}

void HttpClient::Deliver() {
    // Callbacks may send or cancel, which adds to ready_: those wait for the next Poll.
    std::vector<std::unique_ptr<Transfer>> batch;
    batch.swap(ready_);
    for (auto& transfer : batch) {
        if (!transfer->callback) continue;
        // Each callback is guarded separately, so one that throws does not keep the rest of the
        // batch from theirs.
        try {
            transfer->callback(std::move(transfer->response));
        } catch (const std::exception& e) {
            Log::Error("HTTP {}: the completion callback threw: {}", transfer->target, e.what());
        } catch (...) {
            Log::Error("HTTP {}: the completion callback threw", transfer->target);
        }
    }
}

bool HttpClient::PollUntilIdle(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    // NaN and infinity count as 0, which still gives one Poll, because the deadline is checked
    // only after it.
    const double bounded = std::isfinite(timeoutSeconds) ? std::clamp(timeoutSeconds, 0.0, MaxTimeoutSeconds) : 0.0;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
    for (;;) {
        Poll();
        if (Pending() == 0) return true;
        const auto now = Clock::now();
        if (now >= deadline) return false;
        // With only ready_ filled there is no network to wait for, and the next Poll delivers at
        // once.
        if (multi_ && !active_.empty()) {
            const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            // Returns early on socket activity and otherwise waits at most 50 ms. A remainder
            // under 1 ms truncates to 0 and is raised to 1, which avoids spinning just before the
            // deadline.
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::clamp<long long>(remaining, 1, 50)), nullptr);
        }
    }
}

// Counts finished requests whose callbacks have not run yet, so PollUntilIdle does not stop before
// they are delivered.
std::size_t HttpClient::Pending() const { return active_.size() + ready_.size(); }

}  // namespace Engine
