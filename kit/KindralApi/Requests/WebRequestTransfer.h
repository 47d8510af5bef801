#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routine.h"

namespace KindralApi::Requests {

// What one call of the request runner sends: the finished URL, the Basic credentials (Base64
// text, "" for none), the tries of a GET and each try's time-out.
struct WebRequestTransfer {
    std::string url;
    // A secret: never log it.
    std::string credentials;
    int tries = 1;
    // Seconds of real time per try; 0 or less takes the engine's default.
    double timeoutSeconds = 0.0;
};

// Hands the body of a successful answer on; throws (with a message) when the body cannot be read
// or the caller's callback fails.
using BodyReader = std::function<void(const std::string& body)>;
using ErrorCallback = std::function<void(const std::string& error)>;

// The runner's routines, for the kit's routine host. A GET makes up to `tries` tries, each failed
// one followed by 2 s of game time; the first readable answer ends it. After the last failed try
// the error text goes to the engine's error log ("[WebRequestHelper] " + text) and to onError.
// A POST makes one try and reports at once.
class WebRequestRoutines {
public:
    static Engine::Routine Get(WebRequestTransfer transfer, BodyReader onBody, ErrorCallback onError);
    static Engine::Routine Post(WebRequestTransfer transfer, std::string jsonContent, BodyReader onBody,
                                ErrorCallback onError);

    // "[WebRequestHelper] " + message to the engine's error log, or its information log.
    static void LogError(const std::string& message);
    static void Log(const std::string& message);

    static constexpr double RetryPauseSeconds = 2.0;
};

}  // namespace KindralApi::Requests
