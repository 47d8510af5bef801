#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::UnifiedId {

// Deployment settings of the Unified ID 2.0 hand-over.
struct UnifiedIdSettings : SerializableSettings<UnifiedIdSettings> {
    static constexpr const char* FieldName = "unifiedIdSettings";
    // The source domain of the Unified ID 2.0 service, the name under which the ad networks take
    // the token.
    std::string sourceIdentifier = "uid2.kindral.example";
    ENGINE_JSON_RECORD(UnifiedIdSettings, sourceIdentifier)
};

}  // namespace OvKit::UnifiedId
