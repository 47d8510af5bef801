/*
 * Keeps two process-wide tables of callables: the entries callers have installed, and the complete
 * table that readers get. The second is built by laying the installed entries over a fresh
 * standard set. Install and Reset both change the first table and then rebuild the second, so the
 * two stay in step. Get returns a reference to the second table, so a reader that holds on to it
 * sees later rebuilds.
 */
#include "kit/AdNetworksManager/EarlyIntersDependencies.h"

#include <utility>

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "kit/UserIdController/UserIdController.h"

namespace OvKit::AdNetworks {
namespace {

EarlyIntersDependencies& Installed() {
    static EarlyIntersDependencies installed;
    return installed;
}

// Starts out as the standard table, so Get works before the first Install or Reset.
EarlyIntersDependencies& Resolved() {
    static EarlyIntersDependencies resolved = EarlyIntersDependencies::Standard();
    return resolved;
}

// Moves every entry set in `from` over the one in `into`; the one list of the entries.
void TakeSet(EarlyIntersDependencies& into, EarlyIntersDependencies&& from) {
    // An empty std::function tests false and leaves the target alone, so Install can replace an
    // entry but cannot clear one; only Reset does that. The lambda is generic because the entries
    // have different signatures.
    const auto take = [](auto& to, auto& entry) {
        if (entry) to = std::move(entry);
    };
    take(into.executeOnAdvertisingId, from.executeOnAdvertisingId);
    take(into.executeOnConsentReady, from.executeOnConsentReady);
    take(into.withIdentifiers, from.withIdentifiers);
    take(into.isAdsInitialized, from.isAdsInitialized);
    take(into.isInterstitialLoaded, from.isInterstitialLoaded);
    take(into.sessionShowCount, from.sessionShowCount);
    take(into.isAllowedByIntervals, from.isAllowedByIntervals);
    take(into.secondsAfterLastAds, from.secondsAfterLastAds);
    take(into.secondsAfterRewarded, from.secondsAfterRewarded);
    take(into.showInterstitialNoTimers, from.showInterstitialNoTimers);
}

void Resolve() {
    EarlyIntersDependencies resolved = EarlyIntersDependencies::Standard();
    // The copy matters: TakeSet moves entries out of its source. Without it the installed table
    // would be emptied here, and the next rebuild would lose every earlier override.
    TakeSet(resolved, EarlyIntersDependencies(Installed()));
    Resolved() = std::move(resolved);
}

}  // namespace

void EarlyIntersDependencies::Install(EarlyIntersDependencies dependencies) {
    // Installs add up: one call that sets only sessionShowCount followed by one that sets only
    // isAdsInitialized leaves both overridden. The same entry set twice keeps the later value.
    TakeSet(Installed(), std::move(dependencies));
    Resolve();
}

void EarlyIntersDependencies::Reset() {
    Installed() = {};
    Resolve();
}

const EarlyIntersDependencies& EarlyIntersDependencies::Get() { return Resolved(); }

EarlyIntersDependencies EarlyIntersDependencies::Standard() {
    EarlyIntersDependencies d;
    d.executeOnAdvertisingId = [](std::function<void()> a) { UserIdController::ExecuteOnAdvertisingId(std::move(a)); };
    d.executeOnConsentReady = [](std::function<void()> a) { UserConsentController::ExecuteOnReady(std::move(a)); };
    d.withIdentifiers = [](UrlBuilder::QueryData base) { return base; };
    d.isAdsInitialized = [] { return AdNetworksManager::Initialized(); };
    d.isInterstitialLoaded = [] {
        const AdNetworksManager* ads = AdNetworksManager::instance();
        return ads && ads->IsInterstitialLoaded();
    };
    d.sessionShowCount = [] {
        AdNetworksManager* ads = AdNetworksManager::instance();
        if (!ads) return 0;
        // Each ad unit is optional and a missing one adds nothing: 2 interstitials and 1 rewarded
        // video give 3, and the same session without a rewarded unit gives 2.
        int count = 0;
        if (ads->interstitial) count += ads->interstitial->CounterShow().ValueSession;
        if (ads->rewarded) count += ads->rewarded->CounterShow().ValueSession;
        return count;
    };
    d.isAllowedByIntervals = [](int seconds) { return AdsIntervals::IsAllowedToShow(seconds); };
    d.secondsAfterLastAds = [] { return AdsIntervals::secondsAfterLastAds(); };
    d.secondsAfterRewarded = [] { return AdsIntervals::secondsAfterRewarded(); };
    d.showInterstitialNoTimers = [](const std::string& name, const std::string& placement,
                                    std::function<void()> onClosed) {
        // With no manager instance nothing is shown and onClosed is dropped without being run, so
        // a caller must not make its progress depend on it.
        if (AdNetworksManager* ads = AdNetworksManager::instance())
            ads->ShowInterstitialNoTimers(name, placement, std::move(onClosed));
    };
    return d;
}

}  // namespace OvKit::AdNetworks
