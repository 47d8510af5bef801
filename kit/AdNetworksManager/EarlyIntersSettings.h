#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::AdNetworks {

struct EarlyIntersSettings : SerializableSettings<EarlyIntersSettings> {
    static constexpr const char* FieldName = "earlyIntersSettings";
    // Whether a countdown that runs out fires, unless "early_behaviour_type" says otherwise.
    bool isShowByTimer = false;
    // Seconds: the code default of "early_interstitial_delay".
    int timeDefault = 0;
    // The interstitial preset the early interstitial uses.
    std::string interNameToShow;
    ENGINE_JSON_RECORD(EarlyIntersSettings, isShowByTimer, timeDefault, interNameToShow)
};

}  // namespace OvKit::AdNetworks
