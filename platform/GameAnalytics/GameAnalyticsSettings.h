#pragma once

#include <string>

#include "engine/json/Json.h"

namespace Platform::GameAnalytics {

// The game-analytics SDK's keys. Read once, on first use, from the optional resource
// "GameAnalytics" (assets/GameAnalytics.json); the environment variables RICOLITH_GA_GAME_KEY and
// RICOLITH_GA_SECRET_KEY override them. Both are credentials: never log them. Main thread only.
struct GameAnalyticsSettings {
    static constexpr const char* ResourcePath = "GameAnalytics";
    static constexpr const char* GameKeyEnvironmentVariable = "RICOLITH_GA_GAME_KEY";
    static constexpr const char* SecretKeyEnvironmentVariable = "RICOLITH_GA_SECRET_KEY";

    std::string gameKey;
    std::string secretKey;

    ENGINE_JSON_RECORD(GameAnalyticsSettings, gameKey, secretKey)

    bool HasKeys() const { return !gameKey.empty() && !secretKey.empty(); }

    static GameAnalyticsSettings& Current();
};

}  // namespace Platform::GameAnalytics
