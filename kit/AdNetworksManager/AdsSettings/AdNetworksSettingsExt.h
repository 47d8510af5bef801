#pragma once

#include <string>
#include <vector>

#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"

namespace OvKit::AdNetworks {

// The id lists the mediation SDK's start needs.
class AdNetworksSettingsExt {
public:
    // Dynamic units: every id of the banner, then the interstitial, then the rewarded list
    // (repeats across kinds kept); otherwise the three single ids in that order, empty or not.
    static std::vector<std::string> GetAdUnitsToInit(AdNetworksSettings& settings, bool isDynamicUnits);
    // For each kind (banner, interstitial, rewarded) with more than one id: the ids that differ
    // from the kind's single id, in list order.
    static std::vector<std::string> GetExtraUnits(AdNetworksSettings& settings);
};

}  // namespace OvKit::AdNetworks
