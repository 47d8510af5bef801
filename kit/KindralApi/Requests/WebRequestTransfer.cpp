#include "kit/KindralApi/Requests/WebRequestTransfer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/http/BasicAuth.h"
#include "engine/http/HttpSystem.h"
#include "engine/log/Log.h"

namespace KindralApi::Requests {
namespace {

struct Attempt {
    Engine::HttpClient::RequestId id = 0;
    bool done = false;
    Engine::HttpResponse response;
};

// Stops a transfer still in flight when its routine ends early (the routine host went away);
// otherwise releases the answer when the try is over.
struct AttemptGuard {
    std::shared_ptr<Attempt> attempt;
    ~AttemptGuard() {
        if (attempt->done || attempt->id == 0) return;
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (!runtime) return;
        if (auto* http = runtime->GetSystem<Engine::HttpSystem>()) http->Client().Cancel(attempt->id);
    }
};

std::shared_ptr<Attempt> Send(const WebRequestTransfer& transfer, Engine::HttpRequest request) {
    if (!transfer.credentials.empty())
        request.headers.emplace_back(std::string(Engine::BasicAuth::HeaderName), "Basic " + transfer.credentials);
    request.timeoutSeconds = transfer.timeoutSeconds;
    auto attempt = std::make_shared<Attempt>();
    attempt->id = Engine::HttpSystem::Current().Send(std::move(request), [attempt](Engine::HttpResponse response) {
        attempt->response = std::move(response);
        attempt->done = true;
    });
    return attempt;
}

// Runs the reader; the failure's message, or nothing when the body was taken.
std::optional<std::string> Read(const BodyReader& onBody, const std::string& body) {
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
    const int tries = std::max(1, transfer.tries);
    for (int tryIndex = 0; tryIndex < tries; ++tryIndex) {
        {
            AttemptGuard guard{Send(transfer, Engine::HttpRequest::Get(transfer.url))};
            std::function<bool()> done = [attempt = guard.attempt] { return attempt->done; };
            co_await Engine::WaitUntil{done};

            const Engine::HttpResponse& response = guard.attempt->response;
            if (!response.Ok()) {
                errorText = "[PerformGetRequestCoroutine] Error: " + response.errorMessage;
            } else if (auto failure = Read(onBody, response.body)) {
                errorText = "[PerformGetRequestCoroutine] Error: Failed to parse response: " + *failure;
            } else {
                co_return;
            }
        }
        co_await Engine::WaitForSeconds{RetryPauseSeconds, Engine::Clock::Game};
    }
    LogError(errorText);
    if (onError) onError(errorText);
}

Engine::Routine WebRequestRoutines::Post(WebRequestTransfer transfer, std::string jsonContent, BodyReader onBody,
                                         ErrorCallback onError) {
    std::string errorText;
    {
        AttemptGuard guard{Send(transfer, Engine::HttpRequest::Post(transfer.url, std::move(jsonContent), "application/json"))};
        std::function<bool()> done = [attempt = guard.attempt] { return attempt->done; };
        co_await Engine::WaitUntil{done};

        const Engine::HttpResponse& response = guard.attempt->response;
        if (!response.Ok()) {
            LogError("Error: " + response.errorMessage);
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
