#pragma once

#include "engine/json/Json.h"
#include "kit/KindralApi/Requests/QueryRecord.h"

// The records of the platform's command calls, for the request runner; nothing sends them here.

struct CommandRequest {
    KINDRAL_NO_QUERY_PROPERTIES
};

struct CommandScoreResult {
    int balance = 0;
    ENGINE_JSON_RECORD(CommandScoreResult, balance)
};
