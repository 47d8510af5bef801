/*
 * Runs single HTTP calls as routines: the request gets its authorisation and time-out, the routine
 * waits for the transfer, and the body goes to the reader. A transport failure and an exception
 * from the reader both end up as error text. Get repeats a failed try and reports the last text,
 * while Post reports after its one try.
 */
#include "kit/KindralApi/Requests/WebRequestTransfer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "engine/http/BasicAuth.h"
#include "engine/http/HttpTransfer.h"
#include "engine/log/Log.h"

namespace KindralApi::Requests {
namespace {

// The request with the transfer's authorisation and time-out.
Engine::HttpRequest Prepared(const WebRequestTransfer& transfer, Engine::HttpRequest request) {
    if (!transfer.credentials.empty())
        request.headers.emplace_back(std::string(Engine::BasicAuth::HeaderName), "Basic " + transfer.credentials);
    request.timeoutSeconds = transfer.timeoutSeconds;
    return request;
}

// Runs the reader; the failure's message, or nothing when the body was taken.
std::optional<std::string> Read(const BodyReader& onBody, const std::string& body) {
    // Nothing thrown by the reader, or by the caller's success callback inside it, escapes into
    // the routine; it becomes a failed try.
    try {
        if (onBody) onBody(body);
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown failure");
    }
}

}  // namespace

void WebRequestRoutines::LogError(const std::string& message) { Engine::Log::Error("[WebRequestHelper] " + message); }
void WebRequestRoutines::Log(const std::string& message) { Engine::Log::Info("[WebRequestHelper] " + message); }

Engine::Routine WebRequestRoutines::Get(WebRequestTransfer transfer, BodyReader onBody, ErrorCallback onError) {
    std::string errorText;
    // Zero or a negative count still gives one try.
    const int tries = std::max(1, transfer.tries);
    for (int tryIndex = 0; tryIndex < tries; ++tryIndex) {
        {
            // Ends with the try, or with the routine when its host goes away first.
            Engine::HttpTransfer http(Prepared(transfer, Engine::HttpRequest::Get(transfer.url)));
            co_await Engine::WaitUntil{http.IsDone()};

            // This refers into http, so it must not be used beyond the block that owns the
            // transfer.
            const Engine::HttpResponse& response = http.Response();
            if (!response.Ok()) {
                errorText = "[PerformGetRequestCoroutine] Error: " + response.errorMessage;
            } else if (auto failure = Read(onBody, response.body)) {
                errorText = "[PerformGetRequestCoroutine] Error: Failed to parse response: " + *failure;
            } else {
                // Success leaves here, skipping the pause and the error report.
                co_return;
            }
        }
        // The pause also follows the last failed try, so with 3 tries onError comes after 3 x 2 =
        // 6 s of pauses, plus the transfers themselves.
        co_await Engine::WaitForSeconds{RetryPauseSeconds, Engine::Clock::Game};
    }
    LogError(errorText);
    if (onError) onError(errorText);
}

Engine::Routine WebRequestRoutines::Post(WebRequestTransfer transfer, std::string jsonContent, BodyReader onBody,
                                         ErrorCallback onError) {
    std::string errorText;
    {
        Engine::HttpTransfer http(
            Prepared(transfer, Engine::HttpRequest::Post(transfer.url, std::move(jsonContent), "application/json")));
        co_await Engine::WaitUntil{http.IsDone()};

        const Engine::HttpResponse& response = http.Response();
        if (!response.Ok()) {
            LogError("Error: " + response.errorMessage);
            // Unlike Get, the caller receives the bare message, without the bracketed prefix.
            errorText = response.errorMessage;
        } else if (auto failure = Read(onBody, response.body)) {
            LogError("[PerformGetRequestCoroutine] Error. Failed to parse response: " + *failure);
            errorText = *failure;
        } else {
            co_return;
        }
    }
    if (onError) onError(errorText);
}

}  // namespace KindralApi::Requests
