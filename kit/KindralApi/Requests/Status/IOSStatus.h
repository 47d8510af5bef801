/*
 * Query and answer records of the status call for iOS, with the configuration type shared with the
 * Android records. The query sends the same names in the same order as the Android one.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "kit/KindralApi/Requests/QueryRecord.h"
#include "kit/KindralApi/Requests/ResponseRecord.h"
#include "kit/KindralApi/Requests/Status/AndroidStatus.h"

namespace KindralApi::Requests::Status {

// The status call's records of an iOS build; nothing sends them here.
struct IOSStatusRequest {
    std::string packageId;
    std::string userId;
    std::string idfa;
    std::string idfv;
    std::string gameVersion;
    KINDRAL_QUERY_PROPERTIES(packageId, userId, idfa, idfv, gameVersion)
};

struct IOSStatusResponse {
    std::string userId;
    bool examinationRequired = false;
    std::optional<AdsConfiguration> configuration;

    // A member missing from the answer keeps its default, so an answer without configuration
    // leaves that optional none.
    friend void from_json(const Engine::Json& json, IOSStatusResponse& record) {
        Engine::JsonUtil::ReadMember(json, "userId", record.userId);
        Engine::JsonUtil::ReadMember(json, "examinationRequired", record.examinationRequired);
        ReadOptionalMember(json, "configuration", record.configuration);
    }
};

}  // namespace KindralApi::Requests::Status
