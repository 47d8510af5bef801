#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsIntervals/RemoteInterval.h"

namespace OvKit::AdNetworks {

// The pacing of one interstitial preset: a delay between interstitials and an optional delay of
// its own for the first one of the run, each built in or read from a remote key. Seconds.
class IntervalsSetting {
public:
    static constexpr const char* KEY_REMOTE_INTER_DELAY = "inter_delay";
    static constexpr const char* KEY_REMOTE_INTER_DELAY_FIRST = "first_inter_delay";

    float delayBetweenAds = 0.0f;
    bool isRemote = false;
    std::string remoteKeyCustom;
    // Negative: the first interstitial has no delay of its own.
    float delayFirst = -1.0f;
    bool isRemoteFirst = false;
    std::string remoteKeyFirstCustom;

    // Makes the two remote intervals once.
    void InitCheck();
    // The first delay while no interstitial was displayed in this run and it is not negative;
    // otherwise the delay between interstitials.
    float DelayCurrent();
    bool isShowedOnce() const;
    bool isAllowedToShow();

    ENGINE_JSON_RECORD(IntervalsSetting, delayBetweenAds, isRemote, remoteKeyCustom, delayFirst, isRemoteFirst,
                       remoteKeyFirstCustom)

private:
    std::optional<RemoteInterval> _intervalNormal;
    std::optional<RemoteInterval> _intervalFirst;
    bool isInited = false;
};

}  // namespace OvKit::AdNetworks
