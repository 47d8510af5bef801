#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::LiveRamp {

// Deployment settings of the identity-envelope hand-over.
struct LiveRampSettings : SerializableSettings<LiveRampSettings> {
    static constexpr const char* FieldName = "liveRampSettings";
    // Used when the remote configuration id is blank.
    std::string ConfigID;
    // The identity provider's source domain, the name under which the ad SDKs take the envelope.
    std::string SourceID = "rampid.kindral.example";
    ENGINE_JSON_RECORD(LiveRampSettings, ConfigID, SourceID)
};

}  // namespace OvKit::LiveRamp
