#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace KindralApi {

// Deployment settings of the rewards client. The base URL and the Basic pair are the kit's own
// (OvNetworkingSettings), since every platform request uses the same ones.
struct KindralApiSettings : OvKit::SerializableSettings<KindralApiSettings> {
    static constexpr const char* FieldName = "kindralApiSettings";
    // Seconds of real time one try of a platform call may take before it counts as failed, so a
    // hung call cannot hold up what waits for it (the ads start-up waits for the status).
    int requestTimeoutSeconds = 10;
    ENGINE_JSON_RECORD(KindralApiSettings, requestTimeoutSeconds)
};

}  // namespace KindralApi
