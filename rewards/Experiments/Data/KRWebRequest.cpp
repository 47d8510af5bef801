/*
 * Sends one experiment request and repeats it after failures that may pass. Run starts the
 * Attempts routine and hands back the task that the routine settles later. Each round of its loop
 * builds a fresh request through the Set helpers, polls the transfer until it is done, then
 * settles the task or pauses and goes round again.
 */
#include "rewards/Experiments/Data/KRWebRequest.h"

#include <exception>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/http/BasicAuth.h"
#include "engine/http/HttpTransfer.h"
#include "engine/log/Log.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"

namespace Kindral::Experimentes {
Utils::KRTask<std::string> KRWebRequest::Run(const KAuthRUser& user, const KR_RequestParameters& requestParameters,
                                             int maxTryCount, int timeout) {
    Utils::KRTask<std::string> result;
    // Nothing is awaited here: the caller watches the returned task, which the routine settles on
    // each path that ends its loop.
    OvKit::Coroutines::StartCoroutine(Attempts(user, requestParameters, maxTryCount, timeout, result));
    return result;
}

// The user and parameters are taken by value because the routine outlives the call to Run.
// GetVariantKindral, for one, passes a local object that is gone by the time the first wait ends.
Engine::Routine KRWebRequest::Attempts(KAuthRUser user, KR_RequestParameters parameters, int maxTryCount, int timeout,
                                       Utils::KRTask<std::string> result) {
    const std::string& url = parameters.Url.url;
    while (true) {
        Log(fmt::format("Request data ({0})... {1}; parameters: {2}", maxTryCount, url, parameters.ToString()));
        int code = 0;
        {
            // Ends with the attempt, or with the routine when its host goes away first.
            std::optional<Engine::HttpTransfer> http;
            // An exception here means that the request could not be built or started. It settles
            // the task as failed at once, without using up the remaining tries.
            try {
                Engine::HttpRequest request = parameters.IsPost()
                                                  ? Engine::HttpRequest::Post(url, parameters.DataPost.value_or(""),
                                                                              "application/x-www-form-urlencoded")
                                                  : Engine::HttpRequest::Get(url);
                SetRequestUser(request, user);
                SetDataToPost(request, parameters);
                if (parameters.RequestHeaders) SetRequestHeaders(request, *parameters.RequestHeaders);
                // Zero or a negative number gives the default of 5 seconds.
                request.timeoutSeconds = timeout > 0 ? static_cast<double>(timeout) : static_cast<double>(DefaultTimeout);
                http.emplace(std::move(request));
            } catch (const std::exception& e) {
                result.SetError(e.what());
                co_return;
            }
            while (!http->Done()) co_await Engine::WaitForSeconds{PollSeconds, Engine::Clock::Real};

            // The response belongs to the transfer, so it may be used only inside this block.
            // Leaving the block drops the transfer before the retry pause begins.
            const Engine::HttpResponse& response = http->Response();
            code = response.status;
            if (response.Ok()) {
                Log(fmt::format("Data retrieved OK: {0} - {1}", code, response.body));
                result.SetResult(response.body);
                co_return;
            }
            if (response.error == Engine::HttpError::Status)
                Log(fmt::format("Server Error: {0} - {1}", code, response.errorMessage));
            else
                Log(fmt::format("Client Error {0} - {1}", code, response.errorMessage));
            // These two answers would be the same for the same request, so the loop ends here.
            // Other statuses and client errors go on to the count of tries below.
            if (code == 400 || code == 404) {
                Log(fmt::format("No sense to retry - Error {}: {}", code, response.errorMessage));
                result.SetResult(InvalidResponse);
                co_return;
            }
        }
        // The count is of repeats still allowed, not of attempts: 2 gives attempts at 2, 1 and 0,
        // and 0 gives a single one. With the defaults, six attempts of 5 s and five pauses of 0.5
        // s take about 32.5 s at the longest.
        if (maxTryCount <= 0) {
            result.SetResult(InvalidResponse);
            co_return;
        }
        Log(fmt::format("Remaining try {0}. Next running in 0.5 sec...", maxTryCount));
        co_await Engine::WaitForSeconds{RetryPauseSeconds, Engine::Clock::Real};
        maxTryCount -= 1;
        timeout = DefaultTimeout;
    }
}

void KRWebRequest::SetRequestUser(Engine::HttpRequest& request, const KAuthRUser& user) {
    // Only a wholly empty user is skipped; a name without a password still gets a header.
    if (user.Username.empty() && user.Password.empty()) return;
    // The check reads the request's own URL, so the request must have been built with it before
    // this call.
    if (!OvKit::OvNetworkingSettings::i().IsTrustedForCredentials(request.url)) {
        Engine::Log::Warning("KRWebRequest: the experiment's base is not a host the platform credentials may go to; "
                             "the request goes without them");
        return;
    }
    request.headers.emplace_back(std::string(Engine::BasicAuth::HeaderName), "Basic " + user.GetSvcCredentials());
}

void KRWebRequest::SetDataToPost(Engine::HttpRequest& request, const KR_RequestParameters& parameters) {
    if (!parameters.IsPost()) return;
    // IsPost is true only when DataPost is set, so reading it needs no check of its own.
    request.body = *parameters.DataPost;
    request.contentType = parameters.PostContentType.value_or("");
}

void KRWebRequest::SetRequestHeaders(Engine::HttpRequest& request, const KR_RequestParameters::Headers& headers) {
    // Headers are appended and replace nothing. Attempts calls this after SetRequestUser, so the
    // extra ones follow the Authorization header.
    for (const auto& header : headers) request.headers.push_back(header);
}

void KRWebRequest::Log(const std::string& msg) { OvKit::OvLogger::Log("KRWebRequest: " + msg, true, false); }

}  // namespace Kindral::Experimentes
