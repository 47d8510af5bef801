/*
 * Runs two requests as a chain of callbacks and records their answers in the static flags. Start
 * schedules CheckGdpr; a negative or failed answer leads on to CheckCppa, while a positive one
 * goes straight to Done unless settings ask for the California request. Each path sets both flags
 * before Done runs the caller's callback.
 */
#include "kit/ConsentPlatform/ConsentRequirements.h"

#include "kit/GDPRConsent/Requests/RequestIsCalifornia.h"
#include "kit/GDPRConsent/Requests/RequestIsGdpr.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

std::shared_ptr<ConsentRequirements> ConsentRequirements::Start(std::function<void()> callback) {
    // The constructor is private, so std::make_shared cannot reach it. A shared_ptr must own the
    // object before CheckGdpr calls shared_from_this.
    std::shared_ptr<ConsentRequirements> check(new ConsentRequirements(std::move(callback)));
    IsGdpr.reset();
    IsCcpa.reset();
    Coroutines::ActionDelayed([check] { check->CheckGdpr(); }, START_DELAY);
    return check;
}

void ConsentRequirements::CheckGdpr() {
    Log("CheckGdpr");
    // Both callbacks hold this pointer, so the check survives the wait for an answer even if the
    // caller dropped what Start returned.
    auto self = shared_from_this();
    RequestIsGdpr::Start([self](bool isGdpr) { self->OnResponceGdpr(isGdpr); }, [self] { self->OnResponceGdprFail(); });
}

void ConsentRequirements::OnResponceGdpr(bool isGdpr) {
    Log(std::string("OnResponceGdpr = ") + (isGdpr ? "True" : "False"));
    const auto& settings = UserConsentSettings::i();
    if (!isGdpr) {
        // The forced GDPR value applies only to a positive answer, which a forced request gives.
        IsGdpr = false;
        CheckCppa();
        return;
    }
    IsGdpr = true;
    // Only the flag is replaced, not the path taken: with a positive answer and a forced value of
    // false, IsGdpr ends up false and the California request is still skipped unless
    // isForceCaliforniaRequest is set.
    if (settings.isForceGdprSet) IsGdpr = settings.isForceGdprValue;
    if (settings.isForceCaliforniaRequest) {
        CheckCppa();
        return;
    }
    // Written although nothing was asked, because IsReady needs a value in both flags.
    IsCcpa = false;
    Done();
}

void ConsentRequirements::OnResponceGdprFail() {
    Log("Check is consents applyable failed");
    Log("Can't get data from server!");
    // Without an answer the stricter case is assumed, and the California check still follows. The
    // forced GDPR value is not consulted on this path.
    IsGdpr = true;
    CheckCppa();
}

void ConsentRequirements::CheckCppa() {
    Log("CheckCppa");
    auto self = shared_from_this();
    RequestIsCalifornia::Start([self](bool isCalifornia) { self->OnResponceCalifornia(isCalifornia); },
                               [self] { self->OnResponceFailCalifornia(); });
}

void ConsentRequirements::OnResponceCalifornia(bool isCalifornia) {
    Log(std::string("OnResponceCalifornia = ") + (isCalifornia ? "True" : "False"));
    IsCcpa = isCalifornia;
    const auto& settings = UserConsentSettings::i();
    // A forced value wins over the answer just stored, but only when the request succeeded; the
    // failure handler sets true without reading it.
    if (settings.isForceCaliforniaSet) IsCcpa = settings.isForceCaliforniaValue;
    Done();
}

void ConsentRequirements::OnResponceFailCalifornia() {
    Log("Check is consents applyable failed");
    IsCcpa = true;
    Log("Can't get data from server!");
    Done();
}

void ConsentRequirements::Done() {
    Log("SET isGdpr=" + FlagText(IsGdpr) + "  isCcpa=" + FlagText(IsCcpa));
    // Calling an empty std::function would throw, and Start accepts an empty callback.
    if (_callback) _callback();
}

void ConsentRequirements::Log(const std::string& msg, bool) {
    OvLogger::Log("###ConsentRequirementsRequests: " + msg, false, false);
}

std::string ConsentRequirements::FlagText(const std::optional<bool>& flag) {
    if (!flag) return {};
    return *flag ? "True" : "False";
}

}  // namespace OvKit
