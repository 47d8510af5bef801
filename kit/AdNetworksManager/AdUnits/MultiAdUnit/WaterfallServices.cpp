/*
 * Supplies the waterfall's loaders with their two services, letting installed entries override the
 * standard ones. Overrides collect in one static; Install and Reset merge them over the standard
 * set into a second static, which Get returns.
 */
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/WaterfallServices.h"

#include <utility>

#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace OvKit::AdNetworks {
namespace {

WaterfallServices& Installed() {
    static WaterfallServices installed;
    return installed;
}

WaterfallServices& Resolved() {
    static WaterfallServices resolved = WaterfallServices::Standard();
    return resolved;
}

// Merging starts from a fresh standard set, so an entry cleared by Reset falls back to it. An
// empty function counts as not installed.
void Resolve() {
    WaterfallServices resolved = WaterfallServices::Standard();
    const WaterfallServices& installed = Installed();
    if (installed.loader) resolved.loader = installed.loader;
    if (installed.isAdsAllowed) resolved.isAdsAllowed = installed.isAdsAllowed;
    Resolved() = std::move(resolved);
}

}  // namespace

// Installs add up: setting a loader and later only isAdsAllowed leaves both in force.
void WaterfallServices::Install(WaterfallServices services) {
    if (services.loader) Installed().loader = std::move(services.loader);
    if (services.isAdsAllowed) Installed().isAdsAllowed = std::move(services.isAdsAllowed);
    Resolve();
}

void WaterfallServices::Reset() {
    Installed() = {};
    Resolve();
}

// The reference is to shared state that the next Install or Reset changes in place.
const WaterfallServices& WaterfallServices::Get() { return Resolved(); }

// The manager is looked up at each call, so this set can be built before it exists.
WaterfallServices WaterfallServices::Standard() {
    WaterfallServices s;
    s.loader = []() -> IAdsLoader* {
        const AdNetworksManager* ads = AdNetworksManager::instance();
        return ads ? ads->AdServices.loader.get() : nullptr;
    };
    s.isAdsAllowed = [] { return AdNetworksManager::IsAdsAllowed(); };
    return s;
}

}  // namespace OvKit::AdNetworks
