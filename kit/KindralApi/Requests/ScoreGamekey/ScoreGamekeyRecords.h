#pragma once

#include <string>

#include "kit/KindralApi/Requests/QueryRecord.h"
#include "kit/KindralApi/Requests/ResponseRecord.h"

namespace KindralApi::Requests::ScoreSend {

// The key hand-over's records for the request runner. Their members are plain fields, not query
// properties, so the runner sends none of them; the live hand-over builds its own query.
struct ScoreGamekeyRequestAndroid {
    std::string applicationId;
    std::string gaid;
    std::string idfv;
    std::string userId;
    std::string gameVersion;
    std::string publicKey;
    KINDRAL_NO_QUERY_PROPERTIES
};

struct ScoreGameKeyRequestIos {
    std::string applicationId;
    std::string idfv;
    std::string gameVersion;
    std::string publicKey;
    KINDRAL_NO_QUERY_PROPERTIES
};

struct ScoreGamekeyResponse {
    KINDRAL_JSON_NO_FIELDS(ScoreGamekeyResponse)
};

}  // namespace KindralApi::Requests::ScoreSend
