/*
 * Checks the session and game counters of the stats controller through the values its methods
 * return and the preference entries behind them. One test runs the controller under two engine
 * harnesses in turn over the same data folder, so the second run has to find what the first left
 * on disk. The others pin the format of the counter keys and the rounding of the session length.
 */
#include "sdk/Analytics/PlayerStatsController.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineHarness.h"

namespace {

using MorvaneSDK::Analytics::Difficulty;
using MorvaneSDK::Analytics::PlayerStatsController;
using Engine::PlayerPrefs;

TEST(PlayerStatsController, SessionsAndGameCountersPersistUnderTheirKeysAcrossARestart) {
    Testing::TempDir data;
    std::string firstId;
    {
        // Leaving the inner scope destroys the controller and the engine, which ends the first
        // run. The folder object is declared outside so that it outlives both runs.
        Testing::EngineHarness engine({.dataDir = data.Path()});
        PlayerStatsController stats;
        firstId = stats.OnSessionStart();
        // The pattern is that of a version 4 UUID in lower case: 4 opens the third group and 8, 9,
        // a or b the fourth.
        EXPECT_TRUE(std::regex_match(firstId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << firstId;
        EXPECT_EQ(stats.OnGameStart(Difficulty::Easy), 1);
        EXPECT_EQ(stats.OnGameStart(Difficulty::Easy), 2);
        EXPECT_EQ(stats.OnGameFail(Difficulty::Easy), 1);
        EXPECT_EQ(stats.OnGameComplete(Difficulty::Hard), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("MORVANE_STATS_TOTAL_GAMES_PLAYED"), 2) << "only starts count in the total";
        EXPECT_EQ(PlayerPrefs::GetString("MORVANE_SESSION_ID"), firstId);
    }
    Testing::EngineHarness engine({.dataDir = data.Path()});
    const struct {
        const char* key;
        int value;
    } stored[] = {{"MORVANE_STATS_TOTAL_SESSIONS_PLAYED", 1},
                  {"MORVANE_STATS_TOTAL_GAMES_PLAYED", 2},
                  {"MORVANE_STATS_TOTAL_GAMES_Start_BY_DIFFICULTY_Easy", 2},
                  {"MORVANE_STATS_TOTAL_GAMES_Fail_BY_DIFFICULTY_Easy", 1},
                  {"MORVANE_STATS_TOTAL_GAMES_Complete_BY_DIFFICULTY_Hard", 1}};
    // The fallback of -1 tells a missing entry from a stored count.
    for (const auto& s : stored) EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), s.value) << s.key << " is on disk";

    PlayerStatsController stats;
    // Read before OnSessionStart is called, so the id can only come from the preferences.
    EXPECT_EQ(stats.SessionId(), firstId);
    EXPECT_EQ(stats.TotalGamesPlayed(Difficulty::Easy), 2);
    EXPECT_EQ(stats.TotalGamesFail(Difficulty::Easy), 1);
    EXPECT_EQ(stats.TotalGamesComplete(Difficulty::Hard), 1);
    const std::string secondId = stats.OnSessionStart();
    EXPECT_NE(secondId, firstId);
    EXPECT_EQ(stats.TotalSessionsPlayed(), 2);
    EXPECT_EQ(stats.OnGameFail(Difficulty::Easy), 2) << "counters go on from the earlier run";
}

TEST(PlayerStatsController, CounterKeysNameTheStateAndTheDifficultyByMemberName) {
    using S = PlayerStatsController::GameState;
    EXPECT_EQ(PlayerStatsController::BuildTotalGameByDifficultyPlayerPrefsKey(Difficulty::None, S::Start),
              "MORVANE_STATS_TOTAL_GAMES_Start_BY_DIFFICULTY_None");
    EXPECT_EQ(PlayerStatsController::BuildTotalGameByDifficultyPlayerPrefsKey(Difficulty::Expert, S::Complete),
              "MORVANE_STATS_TOTAL_GAMES_Complete_BY_DIFFICULTY_Expert");
    // 7 has no member name, so the key ends in the number itself.
    EXPECT_EQ(PlayerStatsController::BuildTotalGameByDifficultyPlayerPrefsKey(static_cast<Difficulty>(7), S::Fail),
              "MORVANE_STATS_TOTAL_GAMES_Fail_BY_DIFFICULTY_7");
}

TEST(PlayerStatsController, TheSessionLengthIsWholeSecondsSinceTheStart) {
    Testing::EngineHarness engine;
    PlayerStatsController stats;
    engine.Step(2.7f);
    stats.UpdateSessionLength();
    // 2.7 seconds are cut down to 2; rounding to nearest would give 3.
    EXPECT_EQ(stats.SessionLengthInSec(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("MORVANE_SESSION_LENGTH"), 2);
}

}  // namespace
