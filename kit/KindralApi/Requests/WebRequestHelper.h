#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/routines/Routine.h"
#include "kit/KindralApi/Requests/QueryRecord.h"
#include "kit/KindralApi/Requests/ResponseRecord.h"
#include "kit/KindralApi/Requests/WebRequestTransfer.h"

namespace KindralApi::Requests {

// The rewards client's request runner for one call: the query comes from TRequest's query
// properties (KINDRAL_QUERY_PROPERTIES), the answer's JSON object is read into a new TResponse.
// Make one per call; the routines it hands out copy what they need, so it may go right after.
//
//     WebRequestHelper<AndroidStatusRequest, AndroidStatusResponse> helper(base, credentials);
//     Coroutines::StartCoroutine(helper.WithRetries(5).PerformGetRequestCoroutine("android/status", request, ok, failed));
template <class TRequest, class TResponse>
class WebRequestHelper {
public:
    using SuccessCallback = std::function<void(const TResponse&)>;

    // baseUrl without a trailing "/"; credentials: Base64 text for Basic authorisation, "" for none.
    WebRequestHelper(std::string baseUrl, std::string credentials)
        : baseUrl(std::move(baseUrl)), credentials(std::move(credentials)) {}

    // Tries of a GET; below 2 means one.
    WebRequestHelper& WithRetries(int n) {
        _retries = n < 2 ? 1 : n;
        return *this;
    }
    // Seconds of real time each try may take; 0 or less takes the engine's default.
    WebRequestHelper& WithTimeout(double seconds) {
        timeoutSeconds_ = seconds;
        return *this;
    }

    // baseUrl + "/" + endpoint + "?" + the query; the "?" stays when the query is empty.
    std::string BuildRequest(const std::string& endpoint, const TRequest& requestPayload) const {
        return baseUrl + "/" + endpoint + "?" + OvKit::UrlBuilder::ToParamsString(requestPayload.QueryProperties(), false);
    }

    // onSuccess runs once, with the first answer read; when it throws, the try counts as failed.
    // onError gets the last try's error text.
    Engine::Routine PerformGetRequestCoroutine(const std::string& endpoint, const TRequest& requestPayload,
                                               SuccessCallback onSuccess, ErrorCallback onError) const {
        return WebRequestRoutines::Get(Transfer(endpoint, requestPayload), Reader(std::move(onSuccess)),
                                       std::move(onError));
    }
    // One try; the body is sent as UTF-8 with the content type "application/json".
    Engine::Routine PerformPostRequestCoroutine(const std::string& endpoint, const TRequest& requestPayload,
                                                std::string jsonContent, SuccessCallback onSuccess,
                                                ErrorCallback onError) const {
        return WebRequestRoutines::Post(Transfer(endpoint, requestPayload), std::move(jsonContent),
                                        Reader(std::move(onSuccess)), std::move(onError));
    }

    static void LogError(const std::string& message) { WebRequestRoutines::LogError(message); }
    static void Log(const std::string& message) { WebRequestRoutines::Log(message); }

    std::string baseUrl;
    // A secret: never log it.
    std::string credentials;
    int _retries = 1;

private:
    WebRequestTransfer Transfer(const std::string& endpoint, const TRequest& requestPayload) const {
        return WebRequestTransfer{BuildRequest(endpoint, requestPayload), credentials, _retries, timeoutSeconds_};
    }
    static BodyReader Reader(SuccessCallback onSuccess) {
        return [onSuccess = std::move(onSuccess)](const std::string& body) {
            const TResponse response = ReadResponse<TResponse>(body);
            if (onSuccess) onSuccess(response);
        };
    }

    double timeoutSeconds_ = 0.0;
};

}  // namespace KindralApi::Requests
