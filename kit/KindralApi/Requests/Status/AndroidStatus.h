#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "kit/KindralApi/Requests/QueryRecord.h"
#include "kit/KindralApi/Requests/ResponseRecord.h"

namespace KindralApi::Requests::Status {

// The query of the platform's status call. The identifiers are secrets of the player: never log them.
struct AndroidStatusRequest {
    std::string packageId;
    std::string userId;
    // The advertising id, "" without advertising consent.
    std::string idfa;
    // The App Set ID.
    std::string idfv;
    std::string gameVersion;
    KINDRAL_QUERY_PROPERTIES(packageId, userId, idfa, idfv, gameVersion)
};

struct AdsConfiguration {
    std::string adVariant;
    ENGINE_JSON_RECORD(AdsConfiguration, adVariant)
};

struct ProgressTracking {
    int limit = 0;
    ENGINE_JSON_RECORD(ProgressTracking, limit)
};

struct AndroidStatusResponse {
    std::string userId;
    bool examinationRequired = false;
    // None when the answer has no object under the key.
    std::optional<AdsConfiguration> configuration;
    std::optional<ProgressTracking> progressTracking;
    std::string lft;

    friend void from_json(const Engine::Json& json, AndroidStatusResponse& record) {
        Engine::JsonUtil::ReadMember(json, "userId", record.userId);
        Engine::JsonUtil::ReadMember(json, "examinationRequired", record.examinationRequired);
        ReadOptionalMember(json, "configuration", record.configuration);
        ReadOptionalMember(json, "progressTracking", record.progressTracking);
        Engine::JsonUtil::ReadMember(json, "lft", record.lft);
    }
};

}  // namespace KindralApi::Requests::Status
