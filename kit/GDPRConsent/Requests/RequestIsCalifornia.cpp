/*
 * Runs the California check as a chain of callbacks: a try waits for a network, then takes a
 * forced answer or sends the request, and the result comes back to one of the two OnResponce
 * methods. Those report the outcome or schedule the next try. Each pending callback holds the
 * request, and answered_ closes it after the first outcome.
 */
#include "kit/GDPRConsent/Requests/RequestIsCalifornia.h"

#include "engine/log/Log.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"

namespace OvKit {

std::shared_ptr<RequestIsCalifornia> RequestIsCalifornia::Start(std::function<void(bool)> callback,
                                                                std::function<void()> callbackFail) {
    std::shared_ptr<RequestIsCalifornia> request(new RequestIsCalifornia(std::move(callback), std::move(callbackFail)));
    // Must follow construction: the check calls shared_from_this, which needs a shared_ptr owner
    // already in place.
    request->CheckIsConsentsCaliforniaRequired();
    return request;
}

RequestIsCalifornia::RequestIsCalifornia(std::function<void(bool)> callback, std::function<void()> callbackFail)
    : onConsentDataRetrieved(std::move(callback)), onFail(std::move(callbackFail)) {}

void RequestIsCalifornia::CheckIsConsentsCaliforniaRequired() {
    if (answered_) return;
    auto self = Self();
    // Waiting offline uses up no try; the check starts over once a network is there.
    if (!isInternetConnectionAvailable()) {
        WaitInternetConnection([self] { self->CheckIsConsentsCaliforniaRequired(); });
        return;
    }
    Log("Check is CPPA Required...", false, false);
    const auto& settings = UserConsentSettings::i();
    if (settings.isForceCaliforniaSet) {
        // The forced value is written as a normal answer body, so it passes the same parsing as a
        // real one.
        const std::string forced =
            std::string(R"({"isCalifornia":)") + (settings.isForceCaliforniaValue ? "true" : "false") + "}";
        Coroutines::ActionDelayed([self, forced] { self->OnResponceCalifornia(forced); }, FORCED_ANSWER_DELAY);
        return;
    }
    const std::string& url = ConsentRequestsSettings::i().locationFunctionUrl;
    if (url.empty()) {
        Engine::Log::Warning("###ConsentRequirementsRequests: no location-function address is set; the California check fails");
        // Counts as an ordinary failed try, so a missing address reaches onFail after three tries
        // and two delays, about 2 s of game time.
        OnResponceFailCalifornia();
        return;
    }
    OvWebRequest::Make(url, [self](const std::string& body) { self->OnResponceCalifornia(body); },
                       [self] { self->OnResponceFailCalifornia(); })
        ->Run();
}

void RequestIsCalifornia::OnResponceCalifornia(const std::string& s) {
    if (answered_) return;
    Log("Responce: " + s, false, false);
    if (s.find("isCalifornia") == std::string::npos) {
        OnResponceFailCalifornia();
        return;
    }
    const std::optional<bool> isCalifornia = ReadBoolMember(s, "isCalifornia");
    if (!isCalifornia) {
        Engine::Log::Warning("###ConsentRequirementsRequests: the California answer holds no bool \"isCalifornia\"; one failed try");
        OnResponceFailCalifornia();
        return;
    }
    Log(std::string("california: ") + (*isCalifornia ? "True" : "False"), true, false);
    // Set before the callback, so a call back into this request from there does nothing.
    answered_ = true;
    if (onConsentDataRetrieved) onConsentDataRetrieved(*isCalifornia);
}

void RequestIsCalifornia::OnResponceFailCalifornia() {
    if (answered_) return;
    Log("Check is consents applyable failed", true, false);
    // Goes 3, 2, 1, 0: the first two failures schedule a retry, the third ends the check.
    failCounterCppa -= 1;
    if (failCounterCppa <= 0) {
        Log("Can't get data from server!", true, false);
        answered_ = true;
        if (onFail) onFail();
        return;
    }
    Log("Retry in 1 sec...", true, false);
    auto self = Self();
    Coroutines::ActionDelayed([self] { self->CheckIsConsentsCaliforniaRequired(); }, RETRY_DELAY);
}

}  // namespace OvKit
