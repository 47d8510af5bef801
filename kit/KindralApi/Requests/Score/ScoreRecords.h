#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "kit/KindralApi/Requests/QueryRecord.h"

// The records of the platform's score calls, for the request runner; nothing sends them here.

struct ScoreRequest {
    std::string game_id;
    std::string user_id;
    std::string idfv;
    std::string idfa;
    std::string gameVersion;
    std::optional<int> score;
    std::optional<int> amount;
    std::optional<bool> is_boss;
    std::optional<bool> is_new_record;
    KINDRAL_QUERY_PROPERTIES(game_id, user_id, idfv, idfa, gameVersion, score, amount, is_boss, is_new_record)
};

struct ScoreResponse {
    std::string balance;
    ENGINE_JSON_RECORD(ScoreResponse, balance)
};

struct ScoreResponseAsync {
    std::string commandId;
    ENGINE_JSON_RECORD(ScoreResponseAsync, commandId)
};
