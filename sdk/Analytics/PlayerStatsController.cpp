/*
 * Turns session and game events into stored counters and hands the new counts back to the caller.
 * The session values and the overall total are built with the object, while a per-difficulty
 * counter is made when an event or a getter first asks for it. Both go through
 * GetTotalGamesByDifficulty, so an event and its matching getter share one counter and one key.
 * The session clock runs from construction, and the stored length moves only when
 * UpdateSessionLength is called.
 */
#include "sdk/Analytics/PlayerStatsController.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/time/Time.h"

namespace MorvaneSDK::Analytics {
namespace {

// These names are part of the preference keys: changing one starts a new counter and leaves the
// old counts under the old key.
const char* GameStateName(PlayerStatsController::GameState state) {
    switch (state) {
        case PlayerStatsController::GameState::Start: return "Start";
        case PlayerStatsController::GameState::Complete: return "Complete";
        case PlayerStatsController::GameState::Fail: return "Fail";
    }
    return "Start";
}

// A version 4 UUID from the system's entropy source: session ids do not come from the game's
// seeded generator, so a seeded run neither repeats them nor has its draws shifted.
std::string NewUuid() {
    std::random_device entropy;
    std::uint8_t bytes[16];
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        // Each draw fills four bytes, lowest first: 0x0A0B0C0D gives 0D, 0C, 0B, 0A.
        const std::uint32_t word = entropy();
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The top four bits of byte 6 carry the version and the top two of byte 8 the variant: 0xAB
    // becomes 0x4B here, and 0xFF becomes 0xBF below.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace

PlayerStatsController::PlayerStatsController()
    : totalSessionsPlayed(TotalSessionsPlayedKey, 0),
      totalGamesPlayed(TotalGamesPlayedKey, 0),
      sessionLength(SessionLengthKey, 0),
      sessiodId(SessionIdKey, std::string()),
      sessionStartTime(Engine::Time::LocalNow()) {}

std::string PlayerStatsController::BuildTotalGameByDifficultyPlayerPrefsKey(Difficulty difficulty, GameState state) {
    return fmt::format("MORVANE_STATS_TOTAL_GAMES_{0}_BY_DIFFICULTY_{1}", GameStateName(state),
                       DifficultyName(difficulty));
}

PlayerStatsController::Counter& PlayerStatsController::GetTotalGamesByDifficulty(CounterMap& dict,
                                                                                 Difficulty difficulty,
                                                                                 GameState state) {
    const std::string key = BuildTotalGameByDifficultyPlayerPrefsKey(difficulty, state);
    // The key serves as map key and as preference key. try_emplace builds a counter only when the
    // key is absent, so one already in memory keeps its value, and std::map keeps the returned
    // reference valid as others are added.
    return dict.try_emplace(key, key, 0).first->second;
}

std::string PlayerStatsController::OnSessionStart() {
    totalSessionsPlayed.Inc();
    std::string id = NewUuid();
    sessiodId.Set(id);
    return id;
}

std::int32_t PlayerStatsController::OnGameStart(Difficulty difficulty) {
    totalGamesPlayed.Inc();
    return GetTotalGamesByDifficulty(totalGamesStartedPlayedByDifficulty, difficulty, GameState::Start).Inc();
}

std::int32_t PlayerStatsController::OnGameComplete(Difficulty difficulty) {
    return GetTotalGamesByDifficulty(totalGamesCompletePlayedByDifficulty, difficulty, GameState::Complete).Inc();
}

std::int32_t PlayerStatsController::OnGameFail(Difficulty difficulty) {
    return GetTotalGamesByDifficulty(totalGamesFailedPlayedByDifficulty, difficulty, GameState::Fail).Inc();
}

void PlayerStatsController::UpdateSessionLength() {
    const double seconds = Engine::Time::LocalNow().SecondsSince(sessionStartTime);
    // A clock set back reads as 0; a session longer than the int range stays at its end.
    const double whole = std::trunc(std::clamp(seconds, 0.0, 2147483647.0));
    // The value is in range by now, which the cast needs: converting a double outside the int32
    // range is undefined. 59.9 seconds is stored as 59.
    sessionLength.Set(static_cast<std::int32_t>(whole));
}

// Reads the counter of started games that OnGameStart steps, not the overall total.
std::int32_t PlayerStatsController::TotalGamesPlayed(Difficulty difficulty) {
    return GetTotalGamesByDifficulty(totalGamesStartedPlayedByDifficulty, difficulty, GameState::Start).Value();
}

std::int32_t PlayerStatsController::TotalGamesComplete(Difficulty difficulty) {
    return GetTotalGamesByDifficulty(totalGamesCompletePlayedByDifficulty, difficulty, GameState::Complete).Value();
}

std::int32_t PlayerStatsController::TotalGamesFail(Difficulty difficulty) {
    return GetTotalGamesByDifficulty(totalGamesFailedPlayedByDifficulty, difficulty, GameState::Fail).Value();
}

}  // namespace MorvaneSDK::Analytics
