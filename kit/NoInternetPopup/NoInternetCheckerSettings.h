#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

struct NoInternetCheckerSettings : SerializableSettings<NoInternetCheckerSettings> {
    static constexpr const char* FieldName = "noInternetCheckerSettings";
    // The retry loop's ping target, an IPv4 address.
    std::string PING_ADDRESS = "8.8.8.8";
    // How long one ping waits for its answer, in milliseconds of real time.
    int pingTimeoutMilliseconds = 2000;
    ENGINE_JSON_RECORD(NoInternetCheckerSettings, PING_ADDRESS, pingTimeoutMilliseconds)
};

}  // namespace OvKit
