#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"

namespace OvKit {

// Base of the consent-requirement requests: a reachability test, a wait for a network and a log
// call. A request is held by the callbacks and routines it has running, and by nothing else.
class RequestBase : public std::enable_shared_from_this<RequestBase> {
public:
    // Seconds of game time between reachability checks while waiting.
    static constexpr double WAIT_SECONDS = 5.0;

    virtual ~RequestBase() = default;

    // The device reports a network; no request is made.
    static bool isInternetConnectionAvailable();
    // Starts _WaitInternetConnection on the kit's routine runner.
    void WaitInternetConnection(std::function<void()> a);
    // Runs a once the device reports a network, re-checking every WAIT_SECONDS of game time,
    // without limit.
    static Engine::Routine _WaitInternetConnection(std::shared_ptr<RequestBase> self, std::function<void()> a);

    // The value of a bool member of a JSON object; nothing for any other text.
    static std::optional<bool> ReadBoolMember(const std::string& body, const char* key);

    // To the kit logger; isPrivate marks the message as sensitive data.
    virtual void Log(const std::string& msg, bool isForced, bool isPrivate);
};

}  // namespace OvKit
