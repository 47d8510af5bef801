#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace OvKit {
struct KitStateAccess;
}

namespace OvKit::AdNetworks {

// Small shared pieces of the ad layer: the persistent ads switch (no-ads), the session end time,
// the not-ready message, the limited-data-use option of an ad network, and platform flags (all
// false in this build).
class AdsUtils {
    friend struct OvKit::KitStateAccess;

public:
    // Kit-preference bool (stored as int 1 or 0 under "__" + this key); an older raw int under the
    // key itself is read only.
    static constexpr const char* adsEnabledPlayerPrefString = "ALLINONE_ADS_ENABLED";
    static constexpr const char* MESSAGE_ADS_NOT_READY = "Ads are not ready. Please wait and try again.";
    // Kit-preference date-time (UTC) of the last pause.
    static constexpr const char* SESSION_END_TIME_KEY = "adnetwSessionEndTime";

    // Read from the store once per run, then held. An older raw value other than 1 turns ads off
    // for good.
    static bool AdsEnabled();
    // Holds and stores the switch and flushes the store (a no-ads purchase must survive a crash);
    // switching off hides the banner. Does not mark the switch as read.
    static void SetAdsEnabled(bool value);

    // Seconds (UTC, whole, halves to even) since the stored session end; 0 when none is stored,
    // negative when the clock was set back.
    static double SecondsSinceLastSessionEnd();
    // Stores now (UTC) as the session end and flushes the store.
    static void OnSessionEnd();
    // The native message that ads are not ready, with one "Ok" button.
    static void ShowPopupAdsNotReady();
    // Limits the ad network's data use: the one option "LDU", country 0, state 0.
    static void AudienceApplyLDU();

    static bool IsAteAppliable() { return false; }
    static bool IsIos() { return false; }
    static bool IsIphoneXorNewer() { return false; }
    static std::vector<std::string> GetNewIphoneDevicesList() { return {}; }
    // Whole seconds (truncated) since 2017-01-01 00:00 UTC.
    static std::int64_t CurrentTime();

private:
    static inline bool _isAdsEnabled = false;
    static inline bool _isAdsEnabledSet = false;
};

}  // namespace OvKit::AdNetworks
