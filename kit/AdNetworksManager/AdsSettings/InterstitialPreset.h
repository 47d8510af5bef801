#pragma once

#include <string>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSettings.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopupSettings.h"

namespace OvKit::AdNetworks {

// A named way to show an interstitial: its pacing and whether the ad-break popup comes first.
struct InterstitialPreset {
    // How callers of the interstitial pick the preset.
    std::string name;
    bool _isShowAdsBreakPopup = false;
    // Use _adsBreakTimings instead of the global popup settings.
    bool _isAdsBreakCustomTimings = false;
    LoadingScreenPopupSettings _adsBreakTimings;
    IntervalsSettings intervals;

    ENGINE_JSON_RECORD(InterstitialPreset, name, _isShowAdsBreakPopup, _isAdsBreakCustomTimings, _adsBreakTimings,
                       intervals)
};

}  // namespace OvKit::AdNetworks
