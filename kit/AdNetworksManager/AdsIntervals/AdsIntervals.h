#pragma once

#include "engine/time/DateTime.h"

namespace OvKit {
struct KitStateAccess;
}

namespace OvKit::AdNetworks {

// The ad layer's process-wide clock (UTC): the app's start, the last interstitial display and the
// last rewarded display, and the one interval test of every interstitial path. Not persisted.
// Every getter starts the clock when nothing has yet.
class AdsIntervals {
    friend struct OvKit::KitStateAccess;

public:
    static constexpr const char* FIRST_LAUNCH_DATE_KEY = "FIRST_LAUNCH_DATE";

    static void CheckInit();
    // The app's start is now minus the game time since start-up.
    static void Initialize();
    static bool isInitied() { return _isInitied; }

    // Seconds (UTC) since the stamp.
    static double secondsAfterInit();
    static double secondsAfterLastAds();
    // Very large before the first rewarded display of the run.
    static double secondsAfterRewarded();
    static Engine::DateTime lastTimeShow();
    static Engine::DateTime lastTimeShowRewarded();

    // An interstitial was displayed now.
    static void OnAdsWatch();
    // A rewarded video was displayed now.
    static void OnRewardedWatch();
    // At least delay seconds since the last interstitial, the last rewarded video and the start.
    static bool IsAllowedToShow(double delay);

    // The app's first start, kept under the raw preference FIRST_LAUNCH_DATE_KEY as ISO text.
    static Engine::DateTime firstLauncDate();
    static double secondsAfterFirstLaunch();

private:
    static inline bool _isInitied = false;
    static inline Engine::DateTime _initTime{};
    static inline Engine::DateTime _lashShowTime{};
    static inline Engine::DateTime _lastShowRewardedTime = Engine::DateTime::MinValue();
};

}  // namespace OvKit::AdNetworks
