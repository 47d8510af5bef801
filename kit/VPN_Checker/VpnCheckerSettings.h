#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::VpnChecker {

// Deployment settings of the sanity check's popups.
struct VpnCheckerSettings : SerializableSettings<VpnCheckerSettings> {
    static constexpr const char* FieldName = "vpnCheckerSettings";
    // Named in the account-problem popup and used by its mail link.
    std::string supportEmail = "support@kindral.example";
    ENGINE_JSON_RECORD(VpnCheckerSettings, supportEmail)
};

}  // namespace OvKit::VpnChecker
