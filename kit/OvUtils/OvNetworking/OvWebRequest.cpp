/*
 * Runs one HTTP request as a chain of attempts, each a routine of its own. The setters fill in the
 * request, Run starts the chain, and an attempt that fails with tries left goes back through the
 * same entry point, so the network and the host are looked at again each time. The attempt counter
 * carries the state between attempts: outcomes not worth repeating end the chain by raising it to
 * the limit. Options, headers and credentials must be set before Run, since the first attempt may
 * read them inside that call.
 */
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/http/BasicAuth.h"
#include "engine/http/HttpTransfer.h"
#include "engine/log/Log.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvNetworking.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"

namespace OvKit {
namespace {

// The address without its query, which may carry identifiers.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

// The constructor is private, so requests are made here and owned by a shared_ptr, which
// shared_from_this in _Run depends on.
std::shared_ptr<OvWebRequest> OvWebRequest::Make(std::string url, std::function<void(const std::string&)> OnSuccess,
                                                 std::function<void()> OnFail) {
    return std::shared_ptr<OvWebRequest>(new OvWebRequest(std::move(url), std::move(OnSuccess), std::move(OnFail)));
}

OvWebRequest::OvWebRequest(std::string url, std::function<void(const std::string&)> onSuccess, std::function<void()> onFail)
    : _url(std::move(url)), _callback(std::move(onSuccess)), _onFail(std::move(onFail)) {}

OvWebRequest& OvWebRequest::SetOptions(int maxTryCount, int timeout, bool isWaitInternet, Engine::Component* mono,
                                       bool isWaitThrottledConnection) {
    maxTryCounter = maxTryCount;
    _timeout = timeout;
    _isWaitInternet = isWaitInternet;
    _mono = mono;
    // Remembered apart from the handle, which gives null for a destroyed host as well; _Run has to
    // tell that from no host having been given.
    hasMono_ = mono != nullptr;
    _isTryAgainThrottledConnection = isWaitThrottledConnection;
    return *this;
}

OvWebRequest& OvWebRequest::SetRequestHeaders(Headers requestHeaders) {
    _addRequestHeaders = std::move(requestHeaders);
    return *this;
}

OvWebRequest& OvWebRequest::WithAuth(std::string username, std::string password) {
    _username = std::move(username);
    _password = std::move(password);
    builtInCredentials_ = false;
    return *this;
}

OvWebRequest& OvWebRequest::WithAuth() {
    if (!_isAuthInited) {
        // Set before decoding, so unreadable settings are tried and warned about once. Settings
        // changed after the first use are not picked up.
        _isAuthInited = true;
        const auto& settings = OvNetworkingSettings::i();
        auto name = CryptographyHelper::UselessDecode(settings.authNameE);
        auto pass = CryptographyHelper::UselessDecode(settings.authPassE);
        // Both parts are needed: if either cannot be decoded, both stay empty and RequestData
        // leaves the Authorization header out.
        if (name && pass) {
            authName = std::move(name).Value();
            authPass = std::move(pass).Value();
        } else {
            Engine::Log::Warning("OvWebRequest: the default credentials in the settings cannot be read; requests go without them");
        }
    }
    _username = authName;
    _password = authPass;
    builtInCredentials_ = true;
    return *this;
}

OvWebRequest& OvWebRequest::Post(std::string dataPost, std::string postContentType) {
    _isPost = true;
    _dataPost = std::move(dataPost);
    _postContentType = std::move(postContentType);
    return *this;
}

OvWebRequest& OvWebRequest::Run() {
    _Run();
    return *this;
}

// Entry for the first attempt and for each retry. It counts nothing itself; the counter moves when
// RequestData starts.
void OvWebRequest::_Run() {
    std::shared_ptr<OvWebRequest> self = shared_from_this();
    if (_isWaitInternet && !OvNetworking::isInternetConnectionAvailable()) {
        Log("Waiting for a network");
        // The queued lambda keeps the request alive while it waits and comes back through _Run, so
        // the network is tested once more and the wait uses up no attempt.
        OvNetworking::WaitInternetConnection([self] { self->_Run(); });
        return;
    }
    if (hasMono_) {
        Engine::Component* mono = _mono.Get();
        // The request ends here without calling onFail: a caller whose host was destroyed hears
        // nothing more.
        if (!mono) {
            Log("The host of the request is gone");
            return;
        }
        mono->StartRoutine(RequestData(std::move(self)));
        return;
    }
    Coroutines::StartCoroutine(RequestData(std::move(self)));
}

// One attempt, from building the request to deciding what follows. It is static and takes self by
// value, so the pointer lives in the routine's frame and keeps the request alive across every
// wait.
Engine::Routine OvWebRequest::RequestData(std::shared_ptr<OvWebRequest> self) {
    self->tryCounter += 1;
    Log(fmt::format("Attempt {} to {} post:{} extra headers:{}", self->tryCounter, WithoutQuery(self->_url),
                    self->_isPost, !self->_addRequestHeaders.empty()));

    Engine::HttpRequest request = self->_isPost ? Engine::HttpRequest::Post(self->_url, self->_dataPost, self->_postContentType)
                                                : Engine::HttpRequest::Get(self->_url);
    // The host check applies to the kit's own credentials; those a caller passed to WithAuth are
    // sent to whatever host the URL names.
    const bool credentialsAllowed = !self->builtInCredentials_ || OvNetworkingSettings::i().IsTrustedForCredentials(self->_url);
    // Tied to a count of 1, so that ordinary retries do not repeat the warning.
    if (!credentialsAllowed && self->tryCounter == 1)
        Engine::Log::Warning("OvWebRequest: {} is not a trusted host; the request goes without the kit's credentials",
                             WithoutQuery(self->_url));
    if (credentialsAllowed && !self->_username.empty() && !self->_password.empty()) {
        request.headers.emplace_back(std::string(Engine::BasicAuth::HeaderName),
                                     Engine::BasicAuth::HeaderValue(CryptographyHelper::AsciiBytes(self->_username),
                                                                    CryptographyHelper::AsciiBytes(self->_password)));
    }
    for (const auto& header : self->_addRequestHeaders) request.headers.push_back(header);
    request.timeoutSeconds = self->_timeout > 0 ? static_cast<double>(self->_timeout)
                                                : OvNetworkingSettings::i().RequestTimeoutSeconds();
    request.maxBodyBytes = OvNetworkingSettings::i().MaxAnswerBytes();

    // Ends with the routine, so a request whose host went away is cancelled.
    Engine::HttpTransfer transfer(std::move(request));
    co_await Engine::WaitUntil{transfer.IsDone()};

    // The transfer lives in the routine's frame, so the response stays readable across the waits
    // below.
    const Engine::HttpResponse& response = transfer.Response();
    const int code = response.status;
    bool retrieved = false;
    if (response.Ok()) {
        retrieved = true;
        Log(fmt::format("Data retrieved OK: {} - {}", code, response.body));
        if (self->_callback) {
            // The body was retrieved: a failing callback ends the request without a retry.
            try {
                self->_callback(response.body);
            } catch (const std::exception& e) {
                Engine::Log::Error("OvWebRequest: the success callback failed: {}", e.what());
            } catch (...) {
                Engine::Log::Error("OvWebRequest: the success callback failed");
            }
        }
    } else if (response.error == Engine::HttpError::Status) {
        Log(fmt::format("Server Error: {} - {}", code, response.errorMessage));
    } else {
        Log(fmt::format("Client Error {} - {}", code, response.errorMessage));
    }

    // A request refused unsent or an answer too long for us would fail the same way again.
    const bool hopeless = response.error == Engine::HttpError::TooLarge || response.error == Engine::HttpError::InvalidRequest;
    // Tested ahead of the code 0 case: a request refused unsent has no server status, and with the
    // throttled option on it would otherwise wait and be repeated. Raising the counter to the
    // limit makes the retry test below fail, which leads to onFail.
    if (hopeless) {
        Log(fmt::format("No sense to retry - {}", response.errorMessage));
        self->tryCounter = self->maxTryCounter;
    } else if (code == 0 && self->_isTryAgainThrottledConnection) {
        // No status came back, so the attempt is taken off the count. With a limit of 1 the
        // counter goes 0, 1, 0, and 0 < 1 allows another try; this can go on for as long as no
        // status arrives. The ordinary 0.5 s pause below is added to the 5 s.
        Log("Connection is throttled, try again in 5 sec, no increment fail counter");
        co_await Engine::WaitForSeconds{5.0, Engine::Clock::Game};
        self->tryCounter -= 1;
    } else if (code == 400 || code == 404) {
        Log(fmt::format("No sense to retry - Error {}: {}", code, response.errorMessage));
        self->tryCounter = self->maxTryCounter;
    }

    // Leaves before both the retry and onFail, even when the success callback threw.
    if (retrieved) co_return;
    // With a limit of 5, failed attempts 1 to 4 are followed by another, and after the fifth 5 < 5
    // is false and onFail runs. A 404 on the first attempt has already set the counter to 5 and
    // ends the same way.
    if (self->tryCounter < self->maxTryCounter) {
        Log(fmt::format("Retry {} in 0.5 sec...", self->tryCounter + 1));
        co_await Engine::WaitForSeconds{0.5, Engine::Clock::Game};
        // Goes through _Run and not a loop in this routine, so a retry waits for a network again
        // if one was asked for and notices a host that has gone.
        self->_Run();
        co_return;
    }
    if (self->_onFail) self->_onFail();
}

// The text can hold a whole response body, hence the sensitive flag.
void OvWebRequest::Log(const std::string& msg) { OvLogger::Log("OvWebRequest: " + msg, true, false); }

}  // namespace OvKit
