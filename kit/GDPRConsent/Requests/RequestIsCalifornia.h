#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/GDPRConsent/Requests/RequestBase.h"

namespace OvKit {

// Asks the location function whether the device's address is in California: GET on its address,
// without credentials, answered by {"isCalifornia": bool}. Three tries, 1 s of game time apart; a
// try waits for a network first. An answer that is not a JSON object with a bool "isCalifornia"
// is one failed try.
class RequestIsCalifornia final : public RequestBase {
public:
    static constexpr int TRIES = 3;
    // Seconds of game time.
    static constexpr float RETRY_DELAY = 1.0f;
    static constexpr float FORCED_ANSWER_DELAY = 0.3f;

    // Starts the first try at once. At most one callback runs, once; while the device stays
    // offline, neither does.
    static std::shared_ptr<RequestIsCalifornia> Start(std::function<void(bool)> callback,
                                                      std::function<void()> callbackFail);

    void CheckIsConsentsCaliforniaRequired();
    void OnResponceCalifornia(const std::string& s);
    void OnResponceFailCalifornia();

    int failCounterCppa = TRIES;

private:
    RequestIsCalifornia(std::function<void(bool)> callback, std::function<void()> callbackFail);
    std::shared_ptr<RequestIsCalifornia> Self() {
        return std::static_pointer_cast<RequestIsCalifornia>(shared_from_this());
    }

    std::function<void(bool)> onConsentDataRetrieved;
    std::function<void()> onFail;
    bool answered_ = false;
};

}  // namespace OvKit
