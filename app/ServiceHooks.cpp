/*
 * Wires the consent, identifier, ads, VPN-check and rewards modules together by handing them
 * callbacks. The callbacks look up the controllers when they are called and do not capture them,
 * so installation can come before the controllers exist. Where a callback finds its controller
 * missing, it gives a neutral answer: empty text, empty query data, no value or false. Consent
 * changes travel through ConnectConsentChanged, which both the rewards client and the analytics
 * bridge are given for subscribing.
 */
#include "app/ServiceHooks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializerDependencies.h"
#include "kit/AdNetworksManager/EarlyIntersDependencies.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "kit/KindralApi/KindralApi.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"
#include "kit/UserIdController/UserIdConsent.h"
#include "kit/UserIdController/UserIdController.h"
#include "kit/VPN_Checker/VpnCheckerPanel.h"
#include "kit/VPN_Checker/VpnCheckerPopups.h"
#include "kit/VPN_Checker/VpnCheckerViews.h"
#include "kit/VPN_Checker/VpnCheckerController.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdNetworkIds/MediationExtras.h"
#include "sdk/Analytics/ConsentBridge.h"

namespace {

using OvKit::UserConsentController;
using OvKit::UserIdController;

// Adds the handler to the consent facade's change notice and returns what removes it again; an
// empty function while the facade does not exist yet, so the caller asks again later.
std::function<void()> ConnectConsentChanged(std::function<void()> handler) {
    UserConsentController* consent = UserConsentController::instance();
    // The handler is dropped on this path, so a caller that wants to try again has to keep its own
    // copy.
    if (!consent) return {};
    // Each connection has an identity of its own, never reused, so removing one never removes
    // another.
    static std::uintptr_t nextConnection = 1;
    static const char key = 0;
    // The counter starts at 1, so the first identity is not a null pointer. The number is only a
    // label cast to a pointer; nothing is read through it here.
    const auto* identity = reinterpret_cast<const void*>(nextConnection++);
    Engine::Action action = Engine::Action::WithIdentity(identity, &key, std::move(handler));
    consent->OnConsentChanged().Add(action);
    // Holds a copy of the action, so removal presents the same identity that was added. The
    // controller is looked up again because it may be gone by then, in which case there is nothing
    // to remove.
    return [action] {
        if (UserConsentController* c = UserConsentController::instance()) c->OnConsentChanged().Remove(action);
    };
}

std::string OrEmpty(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

void InstallServiceHooks() {
    // Pushes the current consent answers into the ads manager. Without a manager the call does
    // nothing, and nothing is remembered here for one created later.
    UserConsentController::SetConsentToAds([] {
        if (AdNetworksManager* ads = AdNetworksManager::instance()) {
            ads->SetMaxConsent(UserConsentController::IsConsentAds(), UserConsentController::IsCPPAOptedOut());
            ads->SetATEFlag();
        }
    });

    // The answers are read on each call, so a consent change after installation shows up without
    // installing again.
    OvKit::UserIdConsent::Install({[] { return UserConsentController::IsConsentSet(); },
                                   [] { return UserConsentController::IsConsentKindral(); }});

    KindralApi::KindralApiDependencies rewards;
    rewards.isConsentSet = [] { return UserConsentController::IsConsentSet(); };
    rewards.isConsentAds = [] { return UserConsentController::IsConsentAds(); };
    rewards.isConsentLiveramp = [] { return UserConsentController::IsConsentLiveramp(); };
    rewards.isGettersDone = [] { return UserIdController::GetIsReady(); };
    rewards.gaid = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids ? ids->Gaid() : std::string();
    };
    // The id is optional in the controller but the hook returns a plain string, so a missing
    // controller and a missing id both read as empty text.
    rewards.appSetId = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids ? OrEmpty(ids->AppSetId()) : std::string();
    };
    rewards.userId = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids ? OrEmpty(ids->UserId()) : std::string();
    };
    rewards.subscribeConsentChanged = ConnectConsentChanged;
    // False both when there is no controller and when the controller has no valid id.
    rewards.isHasAnyValidId = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids && ids->IsHasAnyValidId();
    };
    rewards.getIdentifiers = [](bool isOldGaidName, bool isUserIdUnderscore) {
        const UserIdController* ids = UserIdController::instance();
        return ids ? ids->GetIdentifiers(isOldGaidName, isUserIdUnderscore) : OvKit::UrlBuilder::QueryData{};
    };
    rewards.consentDataParams = [] {
        const UserConsentController* consent = UserConsentController::instance();
        return consent ? consent->GetConsentDataParamsDict() : OvKit::UrlBuilder::QueryData{};
    };
    // This comes after all the fields are filled because the struct is moved away here; a later
    // assignment to rewards would not reach what was installed.
    KindralApi::KindralApiDependencies::Set(std::move(rewards));

    // The sanity check's popups ask the ads facade, which sits above the check, whether an
    // interstitial is on screen.
    OvKit::VpnChecker::VpnCheckerViews::Set({
        .makePopups =
            [](std::function<void()> tryAgain) -> std::unique_ptr<OvKit::VpnChecker::IVpnCheckerPopups> {
            // Pairs the retry callback with a question that is answered at call time. No ads
            // manager means no interstitial is showing.
            return std::make_unique<OvKit::VpnChecker::VpnCheckerPopups>(std::move(tryAgain), [] {
                const AdNetworksManager* ads = AdNetworksManager::instance();
                return ads && ads->IsShowingInterstitial();
            });
        },
        .loadPanel = []() -> OvKit::VpnChecker::IVpnCheckerPanel* { return OvKit::VpnCheckerPanel::Load(); },
    });

    MorvaneSDK::Analytics::ConsentBridge::Install({
        .isConsentSet = [] { return UserConsentController::IsConsentSet(); },
        .isConsentKindral = [] { return UserConsentController::IsConsentKindral(); },
        // The tracker's back-ends stay subscribed for the process.
        .addConsentChangedListener = [](std::function<void()> callback) { ConnectConsentChanged(std::move(callback)); },
        .executeOnAdvertisingId = [](std::function<void()> action) { UserIdController::ExecuteOnAdvertisingId(std::move(action)); },
    });

    // The ads start-up chain's VPN gate and the ads-allowed condition it registers.
    OvKit::AdNetworks::ServicesInitializerDependencies vpnGate;
    // A controller that does not exist yet reads as a test not passed.
    vpnGate.isVpnTestPassed = [] {
        const OvKit::VpnCheckerController* vpn = OvKit::VpnCheckerController::instance();
        return vpn && vpn->isTestPassed();
    };
    // No value covers two cases: there is no rewards client, or it has no status response. The
    // response has to be tested before lft is read through it.
    vpnGate.statusLft = []() -> std::optional<std::string> {
        const KindralApi::KindralApi* api = KindralApi::KindralApi::instance();
        if (!api || !api->StatusResponse()) return std::nullopt;
        return api->StatusResponse()->lft;
    };
    OvKit::AdNetworks::ServicesInitializerDependencies::Install(std::move(vpnGate));

    // The early interstitial's question carries the identifiers and the consent parameters.
    OvKit::AdNetworks::EarlyIntersDependencies early;
    // The query is taken by value, extended and returned. Identifiers are added before the consent
    // parameters, and either part is left out when its controller is missing, so with neither
    // controller the query comes back unchanged.
    early.withIdentifiers = [](OvKit::UrlBuilder::QueryData query) {
        if (const UserIdController* ids = UserIdController::instance())
            OvKit::ScoreSenderUtils::Add(query, ids->GetIdentifiers(true, true));
        if (const UserConsentController* consent = UserConsentController::instance())
            OvKit::ScoreSenderUtils::Add(query, consent->GetConsentDataParamsDict());
        return query;
    };
    OvKit::AdNetworks::EarlyIntersDependencies::Install(std::move(early));

    // The identity controllers' identifiers reach the ad-mediation SDK as global extra parameters.
    Platform::AdNetworkIds::MediationExtras::Connect([](const std::string& name, const std::string& value) {
        Platform::AdMediation::MediationSdk::Sdk().SetExtraParameter(name, value);
    });
}
