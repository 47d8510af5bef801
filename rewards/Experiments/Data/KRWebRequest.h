#pragma once

#include <string>

#include "engine/http/HttpRequest.h"
#include "engine/routines/Routine.h"
#include "rewards/Base/KRTask.h"
#include "rewards/Experiments/Data/KAuthRUser.h"
#include "rewards/Experiments/KR_RequestParameters.h"

namespace Kindral::Experimentes {

// An experiment request: an HTTPS GET (a POST when the parameters carry a body) with Basic
// authorisation. Each attempt may take `timeout` seconds; after a failure other than 400 or 404
// it is tried again 0.5 s of real time later while tries remain, each later attempt with the
// default time-out of 5 s. With the defaults that is at most 6 attempts. Every failure ends in
// InvalidResponse (""); the waits are real-time, so they go on while the game clock stands still.
class KRWebRequest {
public:
    static constexpr const char* InvalidResponse = "";
    static constexpr int DefaultTimeout = 5;
    // Seconds of real time between looks at a transfer in flight, and before another attempt.
    static constexpr double PollSeconds = 0.1;
    static constexpr double RetryPauseSeconds = 0.5;

    // The response body, or "" after a failure. timeout in whole seconds of real time. The task
    // fails (with the reason) only when an attempt cannot be made at all.
    Utils::KRTask<std::string> Run(const KAuthRUser& user, const KR_RequestParameters& requestParameters,
                                   int maxTryCount = 5, int timeout = DefaultTimeout);

    // The Authorization header, unless the URL is not a host the platform credentials may go to.
    static void SetRequestUser(Engine::HttpRequest& request, const KAuthRUser& user);
    static void SetDataToPost(Engine::HttpRequest& request, const KR_RequestParameters& parameters);
    static void SetRequestHeaders(Engine::HttpRequest& request, const KR_RequestParameters::Headers& headers);
    // "KRWebRequest: " + msg to the kit logger as sensitive data (written nowhere in this build).
    static void Log(const std::string& msg);

private:
    static Engine::Routine Attempts(KAuthRUser user, KR_RequestParameters parameters, int maxTryCount, int timeout,
                                    Utils::KRTask<std::string> result);
};

}  // namespace Kindral::Experimentes
