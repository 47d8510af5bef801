#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace OvKit {

// A source of the user's privacy consent, as the consent facade asks it. Main thread only.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    // Collects consent now; may show a consent dialog.
    virtual void Initialize() = 0;
    // The audience network's tracking flag.
    virtual bool GetAteFlagValue() = 0;
    // The user's consent state is known.
    virtual bool IsConsentSet() = 0;
    virtual bool IsConsentAds() = 0;
    virtual bool IsConsentAnalytics() = 0;
    // The social SDK's service.
    virtual bool IsConsentFacebook() = 0;
    // The rewards firm's own processing of the advertising id.
    virtual bool IsConsentKindral() = 0;
    // The identity-envelope service.
    virtual bool IsConsentLiveramp() = 0;
    // The header-bidding ad network.
    virtual bool IsConsentAmazon() = 0;
    // The user opted out of the sale of data under the California law.
    virtual bool IsCPPAOptedOut() = 0;
    virtual bool GetConsentByName(const std::string& name) = 0;
    // Raised, without arguments, when the provider's consent changes.
    virtual void AddOnConsentChanged(Engine::Action handler) = 0;
    virtual void RemoveOnConsentChanged(const Engine::Action& handler) = 0;
    // Shows the consent dialog again.
    virtual void OnClickPrivacyButton() = 0;
    // Shows the do-not-sell dialog.
    virtual void OnClickCPPAButton() = 0;
};

}  // namespace OvKit
