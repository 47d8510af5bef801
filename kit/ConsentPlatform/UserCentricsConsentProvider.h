#pragma once

#include "engine/core/MulticastEvent.h"
#include "engine/core/Object.h"
#include "kit/ConsentPlatform/UserCentricsController.h"
#include "kit/GDPRConsent/IConsentProvider.h"

namespace OvKit {

// The consent provider over the consent-management platform: every answer comes from the
// controller's rules; the controller's completed updates raise OnConsentChanged.
class UserCentricsConsentProvider final : public IConsentProvider {
public:
    // Finds or makes the controller and takes over its callbacks.
    UserCentricsConsentProvider();

    void Initialize() override;
    bool GetAteFlagValue() override;
    bool IsConsentSet() override;
    bool IsConsentAds() override;
    bool IsConsentAnalytics() override { return false; }
    bool IsConsentFacebook() override;
    bool IsConsentKindral() override;
    bool IsConsentLiveramp() override;
    bool IsConsentAmazon() override;
    bool IsCPPAOptedOut() override;
    bool GetConsentByName(const std::string& name) override;
    void AddOnConsentChanged(Engine::Action handler) override { OnConsentChanged.Add(std::move(handler)); }
    void RemoveOnConsentChanged(const Engine::Action& handler) override { OnConsentChanged.Remove(handler); }
    void OnClickPrivacyButton() override;
    void OnClickCPPAButton() override;

    // The controller; made again, and given the callbacks again, when its object has gone.
    UserCentricsController* uc();

    Engine::MulticastEvent<> OnConsentChanged;

private:
    void TakeOver(UserCentricsController& controller);
    void OnSet() {}
    void OnChanged();

    Engine::Handle<UserCentricsController> uc_;
};

}  // namespace OvKit
