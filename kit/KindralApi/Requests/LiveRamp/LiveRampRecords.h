#pragma once

#include <string>

#include "engine/json/Json.h"
#include "kit/KindralApi/Requests/QueryRecord.h"

namespace KindralApi::Requests::LiveRamp {

// The queries of the identity-envelope calls; note their own key order.
struct LiveRampStatusRequest {
    std::string packageId;
    std::string gameVersion;
    std::string userId;
    std::string idfv;
    std::string idfa;
    KINDRAL_QUERY_PROPERTIES(packageId, gameVersion, userId, idfv, idfa)
};

struct LiveRampEmailHashRequest {
    std::string packageId;
    std::string gameVersion;
    std::string userId;
    std::string idfv;
    std::string idfa;
    KINDRAL_QUERY_PROPERTIES(packageId, gameVersion, userId, idfv, idfa)
};

struct LiveRampStatusResponse {
    bool shouldUseRampId = false;
    ENGINE_JSON_RECORD(LiveRampStatusResponse, shouldUseRampId)
};

// The user's e-mail address hashed three ways, as hex texts; identifiers: never log them.
struct LiveRampEmailHashResponse {
    std::string SHA256;
    std::string SHA1;
    std::string MD5;
    ENGINE_JSON_RECORD(LiveRampEmailHashResponse, SHA256, SHA1, MD5)
};

}  // namespace KindralApi::Requests::LiveRamp
