/*
 * Answers consent questions by passing them to the controller, and turns the controller's change
 * callback into OnConsentChanged. Calls go through uc(), which attaches to a new controller when
 * the old one has gone, so the subscribers kept here survive that change.
 */
#include "kit/ConsentPlatform/UserCentricsConsentProvider.h"


namespace OvKit {

UserCentricsConsentProvider::UserCentricsConsentProvider() { TakeOver(*UserCentricsController::instance()); }

// Both callbacks hold a bare this, so the provider has to outlive the controller's use of them.
// Whatever callbacks the controller had before are replaced.
void UserCentricsConsentProvider::TakeOver(UserCentricsController& controller) {
    uc_ = &controller;
    controller._onSet = [this] { OnSet(); };
    controller._onChanged = [this] { OnChanged(); };
}

UserCentricsController* UserCentricsConsentProvider::uc() {
    if (UserCentricsController* controller = uc_.Get()) return controller;
    TakeOver(*UserCentricsController::instance());
    return uc_.Get();
}

void UserCentricsConsentProvider::OnChanged() {
    if (OnConsentChanged.Count() > 0) OnConsentChanged.Invoke();
}

void UserCentricsConsentProvider::Initialize() { uc()->InitializeController(); }

// Having consents is not enough: while the first update still waits for its TCF data, Consents is
// filled but IsUpdated is false, so the answer is false. Accept-all needs no list but still needs
// the finished update.
bool UserCentricsConsentProvider::IsConsentSet() {
    const UserCentricsController* c = uc();
    return (c->Consents.has_value() || c->IsAcceptAll) && c->IsUpdated;
}

bool UserCentricsConsentProvider::GetAteFlagValue() { return uc()->GetAteFlag(); }
bool UserCentricsConsentProvider::IsConsentAds() { return uc()->IsConsentAdsCustom(); }
bool UserCentricsConsentProvider::IsConsentFacebook() { return uc()->GetConsentFacebook(); }
bool UserCentricsConsentProvider::IsConsentKindral() { return uc()->GetConsentKindral(); }
bool UserCentricsConsentProvider::IsConsentLiveramp() { return uc()->GetConsentLiveRamp(); }
bool UserCentricsConsentProvider::IsConsentAmazon() { return uc()->GetConsentAmazon(); }
bool UserCentricsConsentProvider::IsCPPAOptedOut() { return uc()->IsCPPAOptedOut(); }
bool UserCentricsConsentProvider::GetConsentByName(const std::string& name) { return uc()->GetConsentByName(name); }
// Both buttons open the same first layer; the choice made there comes back through the
// controller's UpdateServices and raises OnConsentChanged.
void UserCentricsConsentProvider::OnClickPrivacyButton() { uc()->ShowFirstLayer(); }
void UserCentricsConsentProvider::OnClickCPPAButton() { uc()->ShowFirstLayer(); }

}  // namespace OvKit
