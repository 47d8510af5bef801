#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/GDPRConsent/Requests/RequestBase.h"

namespace OvKit {

// Asks the rewards platform's user service whether GDPR applies to the device: GET
// <user service>/vestrel/location/gdprState with the kit's credentials, answered by
// {"useGdpr": bool}. Three tries, 1 s of game time apart; a try waits for a network first. An
// answer that is not a JSON object with a bool "useGdpr" fails the whole check at once.
class RequestIsGdpr final : public RequestBase {
public:
    static constexpr const char* ENDPOINT = "vestrel/location/gdprState";
    static constexpr int TRIES = 3;
    // Seconds of game time.
    static constexpr float RETRY_DELAY = 1.0f;
    static constexpr float FORCED_ANSWER_DELAY = 0.3f;

    // Starts the first try at once. At most one callback runs, once; while the device stays
    // offline, neither does.
    static std::shared_ptr<RequestIsGdpr> Start(std::function<void(bool)> callback, std::function<void()> callbackFail);

    void CheckIsConsentGdprRequired();
    void OnResponceGdpr(const std::string& s);
    void OnResponceGdprFail();

    // The user service's address + "/" + ENDPOINT; empty without an address.
    static std::string Url();

    int failCounter = TRIES;

private:
    RequestIsGdpr(std::function<void(bool)> callback, std::function<void()> callbackFail);
    std::shared_ptr<RequestIsGdpr> Self() { return std::static_pointer_cast<RequestIsGdpr>(shared_from_this()); }
    void Fail();

    std::function<void(bool)> onConsentDataRetrieved;
    std::function<void()> onFail;
    bool answered_ = false;
};

}  // namespace OvKit
