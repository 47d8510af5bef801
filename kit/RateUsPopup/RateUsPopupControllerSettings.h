#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

struct RateUsPopupControllerSettings : SerializableSettings<RateUsPopupControllerSettings> {
    static constexpr const char* FieldName = "rateUsPopupControllerSettings";
    // Default of the remote delay, in seconds.
    int secondsToNextShowing = 90;
    // Default of the remote number of counted events required.
    int showAfterEventCounted = 0;
    // Keep the event count in the preference store instead of in memory.
    bool isSaveEventCountingBetweenSessions = false;
    // Check once, 2 s of real time after start, whether to prompt.
    bool isTriggerOnStart = false;
    // The game's numeric id in the other platform's store.
    std::string appStoreId;
    // Default of the other platform's remote delay, in hours.
    int showNativeAfterHours = 96;
    bool showNativeEnabled = false;
    bool isDebug = true;
    bool isLog = false;
    ENGINE_JSON_RECORD(RateUsPopupControllerSettings, secondsToNextShowing, showAfterEventCounted,
                       isSaveEventCountingBetweenSessions, isTriggerOnStart, appStoreId, showNativeAfterHours,
                       showNativeEnabled, isDebug, isLog)
};

}  // namespace OvKit
