#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

struct PushControllerSettings : SerializableSettings<PushControllerSettings> {
    static constexpr const char* FieldName = "pushControllerSettings";
    int checkRequestCountRequiredDefault = 1;
    float checkRequestTimeRequiredDefault = 0.0f;
    bool isTriggerPermissionOnStartDefault = true;
    // Write the module's log lines.
    bool isLog = false;
    // With the kit logger's isLog too: reminder delays count seconds instead of hours.
    bool isTestingMode = false;
    ENGINE_JSON_RECORD(PushControllerSettings, checkRequestCountRequiredDefault, checkRequestTimeRequiredDefault,
                       isTriggerPermissionOnStartDefault, isLog, isTestingMode)
};

}  // namespace OvKit
