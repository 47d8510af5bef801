/*
 * Runs an HTTP or HTTPS server on a loopback address and answers from registered handlers or from
 * scripted steps queued ahead of them. Start and StartTls hand a server object to Listen, which
 * binds it, starts the thread and waits until it accepts. Dispatch logs a request and picks its
 * step or handler under mutex_, then produces the answer after releasing it. The Script methods
 * build a step and queue it through AddStep. Stopping has its own mutex and condition variable, so
 * a hanging request can be woken without touching the routes.
 */
#include "tools/platform_server/PlatformServer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace Tools {
namespace {

// Registration and lookup must build the key alike, for example "GET /ip-handler". Case counts,
// and nothing is normalised.
std::string RouteKey(const std::string& method, const std::string& path) { return method + " " + path; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX decoded, "+" as a space; a malformed escape stays as it is.
std::string DecodeQueryPart(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, which is "/". The two digits are then skipped so they
            // are not copied as text.
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

// Keeps order and repeated names. "a=1&&b&a=2=3" gives (a, 1), (b, empty) and (a, 2=3): empty
// pairs are dropped and only the first "=" splits.
std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> params;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The last pair needs its own case: npos + 1 wraps to 0, which would leave the query
        // unchanged and the loop without end.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos)
            params.emplace_back(DecodeQueryPart(pair), std::string());
        else
            params.emplace_back(DecodeQueryPart(pair.substr(0, eq)), DecodeQueryPart(pair.substr(eq + 1)));
    }
    return params;
}

ServerRequest Record(const httplib::Request& raw) {
    ServerRequest request;
    request.method = raw.method;
    request.target = raw.target;
    request.path = raw.path;
    // The query is cut from the target as it was sent, so rawQuery keeps its escapes while params
    // holds the decoded form.
    if (const std::size_t mark = raw.target.find('?'); mark != std::string::npos) {
        request.rawQuery = raw.target.substr(mark + 1);
        request.params = ParseQuery(request.rawQuery);
    }
    for (const auto& [name, value] : raw.headers) {
        // cpp-httplib adds the peer's and its own address as pseudo headers.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
        request.headers.emplace_back(name, value);
    }
    request.body = raw.body;
    return request;
}

void Write(const ServerAnswer& answer, httplib::Response& out) {
    out.status = answer.status;
    for (const auto& [name, value] : answer.headers) out.set_header(name, value);
    out.set_content(answer.body, answer.contentType);
}

}  // namespace

PlatformServer::PlatformServer() = default;

PlatformServer::~PlatformServer() { Stop(); }

bool PlatformServer::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // inet_pton needs text that ends in a null, which a string_view does not promise.
    const std::string text(host);
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

bool PlatformServer::Start(int port, const std::string& host) {
    return Listen(std::make_unique<httplib::Server>(), port, host, "http");
}

bool PlatformServer::StartTls(const Tls& tls, int port, const std::string& host) {
    // The constructor runs this callback before it returns, so capturing tls by reference is
    // enough. A false result makes is_valid() fail below.
    auto server = std::make_unique<httplib::SSLServer>([&tls](SSL_CTX& context) {
        BIO* certificateText = BIO_new_mem_buf(tls.certificatePem.data(), static_cast<int>(tls.certificatePem.size()));
        BIO* keyText = BIO_new_mem_buf(tls.keyPem.data(), static_cast<int>(tls.keyPem.size()));
        X509* certificate = certificateText ? PEM_read_bio_X509(certificateText, nullptr, nullptr, nullptr) : nullptr;
        EVP_PKEY* key = keyText ? PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr) : nullptr;
        const bool ok = certificate && key && SSL_CTX_use_certificate(&context, certificate) == 1 &&
                        SSL_CTX_use_PrivateKey(&context, key) == 1 && SSL_CTX_check_private_key(&context) == 1;
        // The context holds its own references to the certificate and key, so the local ones are
        // released on success and failure alike. These free functions accept null, which covers a
        // PEM text that did not parse.
        EVP_PKEY_free(key);
        X509_free(certificate);
        BIO_free(keyText);
        BIO_free(certificateText);
        return ok;
    });
    if (!server->is_valid()) return false;
    return Listen(std::move(server), port, host, "https");
}

bool PlatformServer::Listen(std::unique_ptr<httplib::Server> server, int port, const std::string& host,
                            const char* scheme) {
    // One server at a time: a second start is refused until Stop has reset the pointer.
    if (server_) return false;
    if (!IsLoopbackHost(host) || port < 0 || port > 65535) return false;
    {
        std::lock_guard lock(stopMutex_);
        // Clears the flag left by an earlier Stop. Otherwise hangs and endless bodies would end at
        // once after a restart.
        stopping_ = false;
    }
    // All four methods share one catch-all, so unknown paths also reach Dispatch, where they are
    // logged and get their 404.
    const auto dispatch = [this](const httplib::Request& raw, httplib::Response& out) { Dispatch(raw, out); };
    server->Get(".*", dispatch);
    server->Post(".*", dispatch);
    server->Put(".*", dispatch);
    server->Delete(".*", dispatch);
    // Bounds how long Stop waits for idle keep-alive connections.
    server->set_keep_alive_timeout(1);

    // Binding happens here rather than on the new thread, so a port in use is reported to the
    // caller and the number chosen for port 0 is known before listening begins.
    int bound = port;
    if (port == 0) {
        bound = server->bind_to_any_port(host);
        if (bound < 0) return false;
    } else if (!server->bind_to_port(host, port)) {
        return false;
    }

    server_ = std::move(server);
    host_ = host;
    scheme_ = scheme;
    port_ = bound;
    // The thread uses a plain pointer to an object that server_ owns, so it must be joined before
    // server_ is reset.
    httplib::Server* running = server_.get();
    thread_ = std::thread([running] { running->listen_after_bind(); });

    // Stop before the accept loop has started would be missed by cpp-httplib: wait for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_->is_running()) {
        Stop();
        return false;
    }
    return true;
}

// The order matters. The flag and signal come first because a request held in a hang would
// otherwise delay the join until its time ran out. The server is destroyed only after its thread
// has ended. A repeated call finds nothing to stop or join, so the destructor can call this too.
void PlatformServer::Stop() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

bool PlatformServer::IsRunning() const { return server_ && server_->is_running(); }

int PlatformServer::Port() const { return port_; }

std::string PlatformServer::BaseUrl() const {
    const std::string host = host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_;
    return std::string(scheme_) + "://" + host + ":" + std::to_string(port_);
}

void PlatformServer::Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    // Only the handler is replaced; steps already scripted for the route stay queued.
    routes_[RouteKey(method, path)].handler = std::move(handler);
}

void PlatformServer::AddStep(const std::string& method, const std::string& path, Step step) {
    // A step for zero requests is dropped, since Dispatch would still use it once and then count
    // down past zero. Other negative counts become Forever, the one value Dispatch does not count
    // down.
    if (step.remaining == 0) return;
    if (step.remaining < 0) step.remaining = Forever;
    std::lock_guard lock(mutex_);
    // Creates the entry if needed, so a route can be scripted before it has a handler, or without
    // one.
    routes_[RouteKey(method, path)].script.push_back(std::move(step));
}

bool PlatformServer::ScriptStatusOrHang(const std::string& method, const std::string& path, const std::string& mode,
                                        int times) {
    const std::size_t colon = mode.find(':');
    if (colon == std::string::npos) return false;
    const std::string kind = mode.substr(0, colon);
    const std::string value = mode.substr(colon + 1);
    char* end = nullptr;
    if (kind == "status") {
        const long code = std::strtol(value.c_str(), &end, 10);
        // For "status:404" the whole value must be consumed. "status:" fails as empty and
        // "status:40x" on the leftover "x".
        if (value.empty() || *end != '\0' || code < 100 || code > 599) return false;
        ScriptStatus(method, path, static_cast<int>(code), times);
        return true;
    }
    if (kind == "hang") {
        const double seconds = std::strtod(value.c_str(), &end);
        // Written as a negated comparison so that NaN is refused along with negative numbers.
        // Infinity passes and is limited when the wait begins.
        if (value.empty() || *end != '\0' || !(seconds >= 0.0)) return false;
        ScriptHang(method, path, seconds, times);
        return true;
    }
    return false;
}

void PlatformServer::ScriptAnswer(const std::string& method, const std::string& path, ServerAnswer answer, int times) {
    Step step;
    step.answer = std::move(answer);
    step.remaining = times;
    AddStep(method, path, std::move(step));
}

void PlatformServer::ScriptBody(const std::string& method, const std::string& path, std::string body,
                                std::string contentType, int times) {
    ServerAnswer answer;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    ScriptAnswer(method, path, std::move(answer), times);
}

void PlatformServer::ScriptStatus(const std::string& method, const std::string& path, int status, int times) {
    ScriptAnswer(method, path, ServerAnswer::Status(status), times);
}

void PlatformServer::ScriptHang(const std::string& method, const std::string& path, double seconds, int times) {
    Step step;
    step.kind = StepKind::Hang;
    step.seconds = seconds;
    step.remaining = times;
    AddStep(method, path, std::move(step));
}

void PlatformServer::ScriptBrokenBody(const std::string& method, const std::string& path, BrokenBody kind, int times) {
    Step step;
    step.kind = StepKind::Broken;
    step.broken = kind;
    step.remaining = times;
    AddStep(method, path, std::move(step));
}

void PlatformServer::ScriptEndlessBody(const std::string& method, const std::string& path, int times) {
    Step step;
    step.kind = StepKind::Endless;
    step.remaining = times;
    AddStep(method, path, std::move(step));
}

void PlatformServer::ClearScript(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    // A request already being answered works on its own copy of the step, so clearing does not cut
    // its hang short.
    if (const auto found = routes_.find(RouteKey(method, path)); found != routes_.end()) found->second.script.clear();
}

void PlatformServer::ClearAllScripts() {
    std::lock_guard lock(mutex_);
    for (auto& [key, route] : routes_) route.script.clear();
}

std::vector<ServerRequest> PlatformServer::Requests() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<ServerRequest> PlatformServer::RequestsTo(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<ServerRequest> matching;
    for (const auto& request : log_)
        if (request.method == method && request.path == path) matching.push_back(request);
    return matching;
}

std::size_t PlatformServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return log_.size();
}

std::vector<ServerRequest> PlatformServer::TakeRequests() {
    std::lock_guard lock(mutex_);
    std::vector<ServerRequest> taken;
    taken.swap(log_);
    return taken;
}

std::size_t PlatformServer::ScriptedAnswerCount() const {
    std::lock_guard lock(mutex_);
    // Emptying the request log does not reset this count.
    return scriptedAnswers_;
}

void PlatformServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

bool PlatformServer::Stopping() {
    std::lock_guard lock(stopMutex_);
    return stopping_;
}

bool PlatformServer::WaitUnlessStopped(double seconds) {
    // Limits the wait to a day (86400 seconds), because a huge or infinite duration could overflow
    // when added to the clock.
    if (!std::isfinite(seconds)) seconds = 24.0 * 3600.0;
    const auto wait = std::chrono::duration<double>(std::clamp(seconds, 0.0, 24.0 * 3600.0));
    std::unique_lock lock(stopMutex_);
    // The predicate is checked before sleeping and after each wake-up, so a stop signalled earlier
    // is not missed and a spurious wake-up does not end the hang.
    return !stopSignal_.wait_for(lock, wait, [this] { return stopping_; });
}

ServerAnswer PlatformServer::NormalAnswer(const Handler& handler, const ServerRequest& request) const {
    // Reached for unknown paths and for routes that were scripted but never given a handler.
    if (!handler) return ServerAnswer::Status(404, "no such route");
    // Exceptions become a 500 answer with the reason in its text, so a failing handler shows up at
    // the client and does not escape into the worker thread.
    try {
        return handler(request);
    } catch (const std::exception& e) {
        return ServerAnswer::Status(500, std::string("handler failed: ") + e.what());
    } catch (...) {
        return ServerAnswer::Status(500, "handler failed");
    }
}

void PlatformServer::Dispatch(const httplib::Request& raw, httplib::Response& out) {
    ServerRequest request = Record(raw);
    Handler handler;
    std::optional<Step> step;
    {
        // Logging and taking a step share one lock, so parallel requests use up steps in the order
        // they are logged. Handler and step are copied out because the answer is made after the
        // lock is released: a hang then does not block other requests, and a handler may call the
        // server's own methods.
        std::lock_guard lock(mutex_);
        log_.push_back(request);
        if (const auto found = routes_.find(RouteKey(request.method, request.path)); found != routes_.end()) {
            RouteEntry& route = found->second;
            handler = route.handler;
            if (!route.script.empty()) {
                Step& head = route.script.front();
                step = head;
                ++scriptedAnswers_;
                // With times 2 the count goes from 2 to 1, then to 0, and the step is removed, so
                // the third request gets the next step or the handler. The copy must come first,
                // as pop_front destroys head.
                if (head.remaining != Forever && --head.remaining == 0) route.script.pop_front();
            }
        }
    }

    if (!step) return Write(NormalAnswer(handler, request), out);
    switch (step->kind) {
        case StepKind::Answer: return Write(step->answer, out);
        case StepKind::Hang:
            if (!WaitUnlessStopped(step->seconds)) return Write(ServerAnswer::Status(503, "server stopping"), out);
            // The handler runs after the wait, so its answer reflects the state at that moment.
            return Write(NormalAnswer(handler, request), out);
        case StepKind::Broken: {
            ServerAnswer answer;
            if (step->broken == BrokenBody::Garbage) {
                answer.body = "\x01\xfe<html>not json at all";
            } else {
                // A body of {"useGdpr":true}, 16 characters, is cut to the first 8: {"useGdp.
                // Bodies under two characters have no useful half, so a fixed fragment takes their
                // place.
                const std::string normal = NormalAnswer(handler, request).body;
                answer.body = normal.size() >= 2 ? normal.substr(0, normal.size() / 2) : std::string("{\"truncat");
            }
            return Write(answer, out);
        }
        case StepKind::Endless:
            out.status = 200;
            // The provider is called again for each chunk after Dispatch has returned, so it
            // captures only this and no locals. Returning false ends the transfer, either on Stop
            // or when the write fails because the client has gone.
            out.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                if (Stopping()) return false;
                // One shared 64 KiB block serves all endless answers, so a long transfer does not
                // allocate per chunk.
                static const std::string chunk(64 * 1024, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
            return;
    }
}

}  // namespace Tools
