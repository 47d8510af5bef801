/*
 * Forwards consent questions and button clicks to one provider, held in a static pointer that the
 * static queries read. Awake creates the provider and subscribes to its changes before Start
 * launches the requirements check. A reported change runs through _OnConsentChanged, which serves
 * the ads hook first and the listeners second.
 */
#include "kit/GDPRConsent/UserConsentController.h"

#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/ConsentPlatform/UserCentricsConsentProvider.h"
#include "kit/GDPRConsent/GDPRConsentProvider.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

void UserConsentController::Awake() {
    SingletonMonoless::Awake();
    provider = ConsentProviderType::Usercentrics;
    Log(std::string("Awake with provider = ") + ToString(provider));
    if (provider == ConsentProviderType::Usercentrics) cp_ = std::make_unique<UserCentricsConsentProvider>();
    else cp_ = std::make_unique<GDPRConsentProvider>();
    cp_->AddOnConsentChanged(Engine::Action::Bind<&UserConsentController::_OnConsentChanged>(this));
}

void UserConsentController::Start() {
    SingletonMonoless::Start();
    CheckConsentRequirements();
}

void UserConsentController::CheckConsentRequirements() {
    Log("Request consent requirements (isGdpr, isCalifornia) ...");
    // The callback only logs; it does not initialize the provider. That is left to AskConsent.
    ConsentRequirements::Start([] {
        Log("Consent requirements OK - Now Initialize consent provider");
        if (ConsentRequirements::IsReady()) Log("Consent requiremets check OK. Ready to ask consent.");
    });
}

void UserConsentController::AskConsent() {
    if (ConsentRequirements::IsReady()) {
        if (cp_) cp_->Initialize();
        return;
    }
    // This call only restarts the check, so consent is not collected until AskConsent is called
    // again with the requirements ready.
    CheckConsentRequirements();
}

void UserConsentController::ExecuteOnReady(std::function<void()> a) {
    Log("Check/wait and execute...");
    // One queue serves all callers, and its condition reads static state, so it needs no
    // controller instance.
    if (!_queue) _queue = new ConditionWaitActionQueue([] { return IsReady(); }, 0.0f);
    _queue->InvokeOnReady(std::move(a));
}

void UserConsentController::_OnConsentChanged() {
    Log("Consent CHANGED");
    PassConsentToAds();
    onConsentChanged_.Invoke();
}

void UserConsentController::PassConsentToAds() {
    if (passConsentToAds_) passConsentToAds_();
}

UrlBuilder::QueryData UserConsentController::GetConsentDataParamsDict() const {
    UrlBuilder::QueryData data;
    Log("Get consent params for url...");
    // Unset consent gives an empty list, not "false" values, so a reader can tell "not asked yet"
    // from "refused".
    if (!IsConsentSet()) {
        Log("CONSENT NOT SET - CAN'T GET PARAMETERS FOR URL");
        return data;
    }
    data.emplace_back("c_adv", IsConsentAds() ? "true" : "false");
    // With ads allowed and analytics refused, the in-house provider gives c_adv "true" and c_anlt
    // "false"; with Usercentrics only c_adv is listed.
    if (provider == ConsentProviderType::KindralGdprConsent)
        data.emplace_back("c_anlt", IsConsentAnalytics() ? "true" : "false");
    return data;
}

std::string UserConsentController::GetConsentDataParamsUrl(bool) const {
    return UrlBuilder::ToParamsString(GetConsentDataParamsDict(), false);
}

void UserConsentController::OnClickPrivacyButton() {
    Log("CLICK Privacy Button");
    if (cp_) cp_->OnClickPrivacyButton();
}

void UserConsentController::OnClickCPPAButton() {
    Log("CLICK CPPA Button");
    if (cp_) cp_->OnClickCPPAButton();
}

void UserConsentController::Log(const std::string& msg) {
    if (UserConsentSettings::i().IsLog) OvLogger::Log(msg, false, false);
}

}  // namespace OvKit
