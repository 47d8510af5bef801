#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/time/DateTime.h"
#include "sdk/Analytics/Difficulty.h"
#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableInt.h"
#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableString.h"

namespace MorvaneSDK::Analytics {

// The player's analytics statistics, kept across runs in the preference store under "MORVANE_"
// keys (no prefix): sessions started, the current session's id and length, and games started,
// completed and failed per difficulty. Each value is read once, then served from memory; every
// counter step writes its key and flushes the store, the session id and length only when they
// change. Main thread only.
class PlayerStatsController {
public:
    enum class GameState { Start = 0, Complete = 1, Fail = 2 };

    static constexpr const char* TotalSessionsPlayedKey = "MORVANE_STATS_TOTAL_SESSIONS_PLAYED";
    static constexpr const char* TotalGamesPlayedKey = "MORVANE_STATS_TOTAL_GAMES_PLAYED";
    static constexpr const char* SessionLengthKey = "MORVANE_SESSION_LENGTH";
    static constexpr const char* SessionIdKey = "MORVANE_SESSION_ID";

    // Reads the stored values; the session starts now (local time).
    PlayerStatsController();

    // One more session, under a new random id (36 characters, lower-case hexadecimal in groups of
    // 8-4-4-4-12); returns the id. An identifier: never log it in the clear.
    std::string OnSessionStart();
    // One more game in all and one more started in the difficulty; returns the difficulty's new
    // started count.
    std::int32_t OnGameStart(Difficulty difficulty);
    // One more completed (failed) game in the difficulty, which is returned; the total of games
    // is not changed.
    std::int32_t OnGameComplete(Difficulty difficulty);
    std::int32_t OnGameFail(Difficulty difficulty);
    // Whole seconds, truncated, since the session started.
    void UpdateSessionLength();

    std::string SessionId() const { return sessiodId.Value().value_or(std::string()); }
    std::int32_t SessionLengthInSec() const { return sessionLength.Value(); }
    std::int32_t TotalSessionsPlayed() const { return totalSessionsPlayed.Value(); }
    std::int32_t TotalGamesPlayed(Difficulty difficulty);
    std::int32_t TotalGamesComplete(Difficulty difficulty);
    std::int32_t TotalGamesFail(Difficulty difficulty);

    // "MORVANE_STATS_TOTAL_GAMES_<state>_BY_DIFFICULTY_<difficulty>", both by member name.
    static std::string BuildTotalGameByDifficultyPlayerPrefsKey(Difficulty difficulty, GameState state);

private:
    using Counter = Utils::Prefs::PlayerPrefsCachedVariableInt;
    using CounterMap = std::map<std::string, Counter>;

    // The counter of the difficulty and state, read from the store on first use.
    Counter& GetTotalGamesByDifficulty(CounterMap& dict, Difficulty difficulty, GameState state);

    Counter totalSessionsPlayed;
    Counter totalGamesPlayed;
    CounterMap totalGamesStartedPlayedByDifficulty;
    CounterMap totalGamesCompletePlayedByDifficulty;
    CounterMap totalGamesFailedPlayedByDifficulty;
    Counter sessionLength;
    Utils::Prefs::PlayerPrefsCachedVariableString sessiodId;
    Engine::DateTime sessionStartTime;
};

}  // namespace MorvaneSDK::Analytics
