/*
 * Keeps two tables of callbacks for the start-up chain: a sparse one with what callers installed,
 * and a complete one that Get() hands out. Install and Reset change the sparse table first and
 * then rebuild the complete one from the standard entries with the installed ones laid over them,
 * so readers need no fallback test of their own. The standard entries reach the kit's services
 * when they are called, so building the table touches no service.
 */
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializerDependencies.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Delegate.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/AdNetworksManager/AdsSettings/RemoteAdUnitsInitializer.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "kit/UserIdController/UserIdController.h"
#include "platform/FirstPartyData/FirstPartyDataPlugin.h"

namespace OvKit::AdNetworks {
namespace {

// Sparse: an empty entry means that nothing was installed for it.
ServicesInitializerDependencies& Installed() {
    static ServicesInitializerDependencies installed;
    return installed;
}

// Starts out as the standard table, so Get() works before any Install. A rebuild assigns into this
// same object, so a reference from Get() stays valid and sees the later entries.
ServicesInitializerDependencies& Resolved() {
    static ServicesInitializerDependencies resolved = ServicesInitializerDependencies::Standard();
    return resolved;
}

// Moves every entry set in `from` over the one in `into`; the one list of the entries.
void TakeSet(ServicesInitializerDependencies& into, ServicesInitializerDependencies&& from) {
    // An empty std::function tests false, so an unset entry leaves the target alone instead of
    // wiping it.
    const auto take = [](auto& to, auto& entry) {
        if (entry) to = std::move(entry);
    };
    take(into.isConsentRequirementsReady, from.isConsentRequirementsReady);
    take(into.askConsent, from.askConsent);
    take(into.isConsentSet, from.isConsentSet);
    take(into.isConsentAds, from.isConsentAds);
    take(into.getConsentByName, from.getConsentByName);
    take(into.executeOnConsentReady, from.executeOnConsentReady);
    take(into.subscribeConsentChanged, from.subscribeConsentChanged);
    take(into.isGettersDone, from.isGettersDone);
    take(into.executeOnAdvertisingId, from.executeOnAdvertisingId);
    take(into.isVpnTestPassed, from.isVpnTestPassed);
    take(into.statusLft, from.statusLft);
    take(into.setNetworkCustomData, from.setNetworkCustomData);
    take(into.tidyAdUnitIds, from.tidyAdUnitIds);
    take(into.startRemoteAdUnits, from.startRemoteAdUnits);
    take(into.initializeAds, from.initializeAds);
    take(into.addAdsAllowChecker, from.addAdsAllowChecker);
}

void Resolve() {
    ServicesInitializerDependencies resolved = ServicesInitializerDependencies::Standard();
    // Merges from a copy, because TakeSet moves entries out of its source. Without the copy the
    // installed table could lose its entries here, and an Install of statusLft followed by one of
    // isVpnTestPassed would end with only the second in force.
    TakeSet(resolved, ServicesInitializerDependencies(Installed()));
    Resolved() = std::move(resolved);
}

}  // namespace

void ServicesInitializerDependencies::Install(ServicesInitializerDependencies dependencies) {
    TakeSet(Installed(), std::move(dependencies));
    Resolve();
}

void ServicesInitializerDependencies::Reset() {
    // Emptying the installed table does not by itself change what Get() returns; the rebuild after
    // it does.
    Installed() = {};
    Resolve();
}

const ServicesInitializerDependencies& ServicesInitializerDependencies::Get() { return Resolved(); }

ServicesInitializerDependencies ServicesInitializerDependencies::Standard() {
    ServicesInitializerDependencies d;
    d.isConsentRequirementsReady = [] { return ConsentRequirements::IsReady(); };
    d.askConsent = [] {
        if (UserConsentController* consent = UserConsentController::instance()) consent->AskConsent();
    };
    d.isConsentSet = [] { return UserConsentController::IsConsentSet(); };
    d.isConsentAds = [] { return UserConsentController::IsConsentAds(); };
    d.getConsentByName = [](const std::string& name) { return UserConsentController::GetConsentByName(name); };
    d.executeOnConsentReady = [](std::function<void()> action) { UserConsentController::ExecuteOnReady(std::move(action)); };
    d.subscribeConsentChanged = [](std::function<void()> handler) {
        UserConsentController* consent = UserConsentController::instance();
        // A subscription needs the controller to exist already; without one the handler is not
        // kept for later.
        if (!consent) return;
        // One identity per subscription, never reused, so no subscription removes another.
        static const char key = 0;
        // Counts from 1, so the first identity is not a null pointer. It is a number in pointer
        // form, not the address of an object.
        static std::uintptr_t nextConnection = 1;
        const auto* identity = reinterpret_cast<const void*>(nextConnection++);
        consent->OnConsentChanged().Add(Engine::Action::WithIdentity(identity, &key, std::move(handler)));
    };
    d.isGettersDone = [] { return UserIdController::GetIsReady(); };
    d.executeOnAdvertisingId = [](std::function<void()> action) { UserIdController::ExecuteOnAdvertisingId(std::move(action)); };
    // A callable that answers false rather than an empty entry, since calling an empty
    // std::function throws.
    d.isVpnTestPassed = [] { return false; };
    d.statusLft = []() -> std::optional<std::string> { return std::nullopt; };
    d.setNetworkCustomData = [](const std::map<std::string, std::string>& data) {
        Platform::FirstPartyData::FirstPartyDataPlugin::SetCustomData(data);
    };
    d.tidyAdUnitIds = [] {
        AdNetworksSettings& settings = AdnetworksSettings::i().settings;
        settings.banner.CheckIdentifiersAndSet();
        settings.interstitial.CheckIdentifiersAndSet();
        settings.rewarded.CheckIdentifiersAndSet();
    };
    d.startRemoteAdUnits = [] {
        // Kept by the chain's two steps until the ids are applied.
        auto remote = std::make_shared<RemoteAdUnitsInitializer>();
        // Both callbacks share ownership of one fetch object, so it lives until the last copy of
        // either is gone.
        return RemoteAdUnits{[remote] { return remote->IsReady(); },
                             [remote] { remote->ApplySettings(AdnetworksSettings::i().settings); }};
    };
    // The facade receives the address of the same settings object that tidyAdUnitIds and the
    // remote apply step write to.
    d.initializeAds = [](bool consentForAds) {
        if (AdNetworksManager* ads = AdNetworksManager::instance())
            ads->Initialize(&AdnetworksSettings::i().settings, consentForAds);
    };
    d.addAdsAllowChecker = [](std::function<bool()> condition) {
        AdNetworksManager::AddAdsAllowChecker(Engine::Delegate<bool()>(std::move(condition)));
    };
    return d;
}

}  // namespace OvKit::AdNetworks
