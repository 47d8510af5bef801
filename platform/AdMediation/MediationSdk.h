#pragma once

#include "platform/AdMediation/IMediationSdk.h"
#include "platform/AdMediation/MediationCallbacks.h"

namespace Platform::AdMediation {

// The ad-mediation SDK's static surface: every call goes to the implementation in use, the
// desktop SDK in test mode unless a test has put a double in its place; every callback comes
// through Callbacks(). Main thread only.
class MediationSdk {
public:
    // The desktop SDK (made on first use, kept for the process) while none is set.
    static IMediationSdk& Sdk();
    // Not owned; nullptr goes back to the desktop SDK.
    static void Use(IMediationSdk* sdk);
    static MediationCallbacks& Callbacks();

    // Density-independent width of the banners the ad layer asks for.
    static constexpr float BANNER_WIDTH = 320.0f;
    // Screen pixels: the adaptive height of a banner BANNER_WIDTH units wide, times the screen
    // density; the same whether or not a banner is shown.
    static float AdaptiveBannerHeightPixels();
};

}  // namespace Platform::AdMediation
