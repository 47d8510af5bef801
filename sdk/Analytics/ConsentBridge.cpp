/*
 * Forwards consent questions and callbacks to a single set of hooks, which Install replaces as a
 * whole.
 */
#include "sdk/Analytics/ConsentBridge.h"

namespace MorvaneSDK::Analytics {
namespace {
ConsentBridge::Hooks& Installed() {
    static ConsentBridge::Hooks hooks;
    return hooks;
}
}  // namespace

void ConsentBridge::Install(Hooks hooks) { Installed() = std::move(hooks); }

// The hook is tested first because calling an empty std::function throws; a missing one reads as
// false.
bool ConsentBridge::IsConsentSet() { return Installed().isConsentSet && Installed().isConsentSet(); }

bool ConsentBridge::IsConsentKindral() { return Installed().isConsentKindral && Installed().isConsentKindral(); }

void ConsentBridge::AddConsentChangedListener(std::function<void()> callback) {
    // An empty callback is dropped here and never reaches the hook.
    if (Installed().addConsentChangedListener && callback) Installed().addConsentChangedListener(std::move(callback));
}

void ConsentBridge::ExecuteOnAdvertisingId(std::function<void()> action) {
    if (Installed().executeOnAdvertisingId && action) Installed().executeOnAdvertisingId(std::move(action));
}

}  // namespace MorvaneSDK::Analytics
