#pragma once

#include <string>

#include "engine/json/Json.h"
#include "kit/KindralApi/Requests/QueryRecord.h"

namespace KindralApi::Requests::UnifiedId {

// The queries of the Unified ID 2.0 calls; all three send the same identifiers.
struct UnifiedIdStatusRequest {
    std::string packageId;
    std::string userId;
    std::string idfa;
    std::string idfv;
    std::string gameVersion;
    KINDRAL_QUERY_PROPERTIES(packageId, userId, idfa, idfv, gameVersion)
};

struct UnifiedIdTokenRequest {
    std::string packageId;
    std::string userId;
    std::string idfa;
    std::string idfv;
    std::string gameVersion;
    KINDRAL_QUERY_PROPERTIES(packageId, userId, idfa, idfv, gameVersion)
};

struct UnifiedIdRefreshRequest {
    std::string packageId;
    std::string userId;
    std::string idfa;
    std::string idfv;
    std::string gameVersion;
    KINDRAL_QUERY_PROPERTIES(packageId, userId, idfa, idfv, gameVersion)
};

struct UnifiedIdStatusResponse {
    bool shouldUseUnifiedId = false;
    ENGINE_JSON_RECORD(UnifiedIdStatusResponse, shouldUseUnifiedId)
};

// The token is a secret: never log it. The three stamps are date-time texts as the platform sent them.
struct UnifiedIdTokenResponse {
    std::string advertisingToken;
    std::string identityExpires;
    std::string refreshExpires;
    std::string refreshFrom;
    ENGINE_JSON_RECORD(UnifiedIdTokenResponse, advertisingToken, identityExpires, refreshExpires, refreshFrom)
};

struct UnifiedIdRefreshResponse {
    std::string advertisingToken;
    std::string identityExpires;
    std::string refreshExpires;
    std::string refreshFrom;
    ENGINE_JSON_RECORD(UnifiedIdRefreshResponse, advertisingToken, identityExpires, refreshExpires, refreshFrom)
};

}  // namespace KindralApi::Requests::UnifiedId
