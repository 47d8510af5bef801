#include "platform/AdMediation/MediationSdk.h"

#include "platform/AdMediation/DesktopMediationSdk.h"

namespace Platform::AdMediation {

namespace {
IMediationSdk* inUse = nullptr;
}  // namespace

IMediationSdk& MediationSdk::Sdk() {
    if (inUse) return *inUse;
    // Lives for the process: its views belong to the runtime, its callbacks to Callbacks().
    static DesktopMediationSdk* desktop = new DesktopMediationSdk();
    return *desktop;
}

void MediationSdk::Use(IMediationSdk* sdk) { inUse = sdk; }

MediationCallbacks& MediationSdk::Callbacks() {
    static MediationCallbacks callbacks;
    return callbacks;
}

float MediationSdk::AdaptiveBannerHeightPixels() {
    IMediationSdk& sdk = Sdk();
    return sdk.GetAdaptiveBannerHeight(BANNER_WIDTH) * sdk.GetScreenDensity();
}

}  // namespace Platform::AdMediation
