/*
 * Two logging switches kept as a JSON record; both stay off unless a setting turns them on.
 */
#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

struct OvLoggerSettings : SerializableSettings<OvLoggerSettings> {
    static constexpr const char* FieldName = "ovLoggerSettings";
    bool isLog = false;
    bool IsLogSensitiveData = false;
    ENGINE_JSON_RECORD(OvLoggerSettings, isLog, IsLogSensitiveData)
};

}  // namespace OvKit
