#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace Kindral::Experimentes {

// The add-on's own deployment setting; its production base URL and credentials are the kit's
// (OvNetworkingSettings), the same ones every platform request uses.
struct KRUrlSettings : OvKit::SerializableSettings<KRUrlSettings> {
    static constexpr const char* FieldName = "krUrlSettings";
    // The platform's test base URL, scheme and host without a trailing "/".
    std::string apiTestUrlDefault;
    ENGINE_JSON_RECORD(KRUrlSettings, apiTestUrlDefault)
};

}  // namespace Kindral::Experimentes
