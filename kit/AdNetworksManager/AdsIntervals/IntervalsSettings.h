#pragma once

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSetting.h"

namespace OvKit {
struct KitStateAccess;
}

namespace OvKit::AdNetworks {

// The pacing of an interstitial preset, with the run-wide mark that some interstitial (of any
// preset) was displayed.
class IntervalsSettings {
    friend struct OvKit::KitStateAccess;

public:
    IntervalsSetting intervals;

    // The preset's current delay has passed since the last interstitial, the last rewarded video
    // and the app's start.
    bool isAdsAllowed();
    // An interstitial was displayed: every preset moves from its first delay to its normal one.
    static void SetAdsShowed();
    float DelayCurrent() { return intervals.DelayCurrent(); }

    static bool isShowedOnce() { return _isShowedOnce; }

    ENGINE_JSON_RECORD(IntervalsSettings, intervals)

private:
    static inline bool _isShowedOnce = false;
};

}  // namespace OvKit::AdNetworks
