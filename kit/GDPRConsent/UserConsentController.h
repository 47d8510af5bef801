#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MulticastEvent.h"
#include "kit/GDPRConsent/ConsentProviderType.h"
#include "kit/GDPRConsent/IConsentProvider.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit {

// The one place where the rest of the system asks about the user's privacy consent. At creation
// it makes the consent-platform provider; one frame later it starts the consent-requirements
// check. The start-up chain calls AskConsent once the requirements are known. Every question is
// answered by the provider (false while there is none); each change the provider reports reaches
// the ads facade and then OnConsentChanged. It keeps no consent state of its own.
class UserConsentController final : public SingletonMonoless<UserConsentController> {
    friend class OvKit::SingletonMonoless<UserConsentController>;

public:
    ConsentProviderType provider = ConsentProviderType::Usercentrics;
    // The provider in use: set at creation, never cleared. Null before the service exists.
    static IConsentProvider* cp() { return cp_.get(); }

    static bool IsConsentSet() { return cp() && cp()->IsConsentSet(); }
    static bool IsConsentAds() { return cp() && cp()->IsConsentAds(); }
    static bool IsConsentAnalytics() { return cp() && cp()->IsConsentAnalytics(); }
    static bool IsConsentFacebook() { return cp() && cp()->IsConsentFacebook(); }
    static bool IsConsentAmazon() { return cp() && cp()->IsConsentAmazon(); }
    static bool IsConsentKindral() { return cp() && cp()->IsConsentKindral(); }
    static bool IsConsentLiveramp() { return cp() && cp()->IsConsentLiveramp(); }
    static bool IsCPPAOptedOut() { return cp() && cp()->IsCPPAOptedOut(); }
    static bool GetConsentByName(const std::string& sName) { return cp() && cp()->GetConsentByName(sName); }
    static bool GetAteFlagValue() { return cp() && cp()->GetAteFlagValue(); }
    static bool IsReady() { return IsConsentSet(); }

    // At once when consent is set, inside the call and ahead of queued actions; otherwise kept,
    // first in first out, and run on the first frame at which consent is set.
    static void ExecuteOnReady(std::function<void()> a);

    // Starts a consent-requirements check.
    void CheckConsentRequirements();
    // Collects consent when the requirements are known; otherwise starts their check again.
    void AskConsent();

    // Raised after every change the provider reports, once the ads facade has the new flags.
    Engine::MulticastEvent<>& OnConsentChanged() { return onConsentChanged_; }

    // "c_adv" (and, with the in-house provider, "c_anlt") as "true" or "false" once consent is set;
    // empty before.
    UrlBuilder::QueryData GetConsentDataParamsDict() const;
    // The same as a query string without a leading separator, whatever the flag.
    std::string GetConsentDataParamsUrl(bool isJointSymbolPrefix) const;

    void OnClickPrivacyButton();
    void OnClickCPPAButton();

    static void Log(const std::string& msg);

    // How the ads facade takes the consent flags at each change, before OnConsentChanged is raised.
    // The ads module sits above consent, so the program installs it at start-up; nothing is handed
    // while it is empty.
    static void SetConsentToAds(std::function<void()> pass) { passConsentToAds_ = std::move(pass); }

protected:
    void Awake() override;
    void Start() override;

private:
    UserConsentController() = default;

    void _OnConsentChanged();
    // Hands the consent flags to the ads facade: its SetMaxConsent(IsConsentAds, IsCPPAOptedOut)
    // and then SetATEFlag(), through the hook the program installs.
    static void PassConsentToAds();

    Engine::MulticastEvent<> onConsentChanged_;
    static inline std::unique_ptr<IConsentProvider> cp_;
    static inline std::function<void()> passConsentToAds_;
    // Made on first use; kept for the process (its polling routine points at it).
    static inline ConditionWaitActionQueue* _queue = nullptr;
};

}  // namespace OvKit
