/*
 * Checks how score, high score, lifetime score and coins move between ScoreHandler, the stored
 * preferences and the value events that mirror them for the rest of the game. The score is driven
 * either by playing a real turn or by setting it directly, and the results are then read from all
 * these places. Stored values are put in place by a hook that runs before the game loads, because
 * the handler picks them up at its creation. The last test covers the key prefix that game
 * preferences share.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "tests/game/support/GameHarness.h"

using Testing::EventCounter;
using Testing::GameHarness;

namespace {

// The counter is attached before the shot, so the event cannot slip by unseen. The wait is limited
// to 60 × 30 = 1800 steps, and one more step follows once the balls are back.
void PlayTurn(GameHarness& game) {
    EventCounter returned(game.Assets().allBallsReturnedToPointer);
    game.PressAndRelease(game.AimPoint(15.0f));
    game.StepUntil(60 * 30, [&] { return returned.Count() == 1; }, "the turn ends");
    game.Step();
}

GameHarness::Options WithHighScore(int highScore) {
    GameHarness::Options options;
    options.beforeLoad = [highScore] { Engine::PlayerPrefs::SetInt("ricolith_HIGHSCORE", highScore); };
    return options;
}

}  // namespace

// With a stored record of 2, the new game starts at 1, the first turn ties the record and the
// second beats it with 3.
TEST(ScoreHandler, EveryTurnAddsOneAndBeatingTheRecordStoresIt) {
    GameHarness game(WithHighScore(2));
    game.WaitUntilPlayable();
    auto& score = game.Score();
    const auto& assets = game.Assets();
    EXPECT_EQ(score.score(), 1) << "the first row of a new game";
    EXPECT_EQ(assets.highScoreChanged->Value(), 2);

    PlayTurn(game);
    EXPECT_EQ(score.score(), 2);
    // Reaching 2 only equals the record, and a tie does not count as beating it.
    EXPECT_FALSE(score.highscoreScoredInThisSession);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ricolith_HIGHSCORE", -1), 2);

    PlayTurn(game);
    EXPECT_EQ(score.score(), 3);
    EXPECT_TRUE(score.highscoreScoredInThisSession);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ricolith_HIGHSCORE", -1), 3);
    EXPECT_EQ(assets.highScoreChanged->Value(), 3);
    EXPECT_EQ(score.highScore(), 3);
    // Every value the score was set to: 0 at the new game, then 1, 2, 3.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ricolith_LIFETIMESCORE", -1), 6);

    assets.newGameSessionRequested->Raise();
    EXPECT_FALSE(score.highscoreScoredInThisSession);
    EXPECT_EQ(score.score(), 1);
    EXPECT_EQ(score.highScore(), 3);
    // The new session sets the score to 0 and then 1, which takes the lifetime sum from 6 to 7.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ricolith_LIFETIMESCORE", -1), 7);
}

TEST(ScoreHandler, ScoreChangesAreAnnouncedWithTheNewValue) {
    GameHarness game;
    game.WaitUntilPlayable();
    std::vector<int> seen;
    // The delegate has a name because the same one must be handed to RemoveListener. It writes
    // into a vector that is destroyed before the game, so it has to be detached while both still
    // exist.
    const Engine::Delegate<void(std::int32_t)> listener([&](std::int32_t v) { seen.push_back(v); });
    game.Assets().scoreChanged->AddListener(listener);
    PlayTurn(game);
    // The turn has already taken the score from 1 to 2, so this sets the value it has.
    game.Score().score(2);
    game.Assets().scoreChanged->RemoveListener(listener);
    EXPECT_EQ(seen, std::vector<int>{2}) << "setting the same value announces nothing";
}

TEST(ScoreHandler, CoinsLiveInTheGamePreferencesAndTheirMirror) {
    GameHarness game;
    game.WaitUntilPlayable();
    auto& score = game.Score();
    score.specialPoints(5);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ricolith_SPECIALPOINTS", -1), 5);
    EXPECT_EQ(game.Assets().specialPointsChanged->Value(), 5);
    EXPECT_TRUE(score.HasEnoughSpecialPoints(5));
    EXPECT_FALSE(score.HasEnoughSpecialPoints(6));
    // Taking 7 from 5 is carried out in full. A caller that must not go below zero has to ask
    // HasEnoughSpecialPoints first, which accepts an exact match.
    score.RemoveSpecialPoints(7);
    EXPECT_EQ(score.specialPoints(), -2) << "no lower bound";
}

TEST(ScoreHandler, StoredNumbersReachTheMirrorsAtCreation) {
    GameHarness::Options options;
    options.beforeLoad = [] {
        Engine::PlayerPrefs::SetInt("ricolith_HIGHSCORE", 40);
        Engine::PlayerPrefs::SetInt("ricolith_SPECIALPOINTS", 12);
    };
    GameHarness game(options);
    game.Step();
    EXPECT_EQ(game.Assets().highScoreChanged->Value(), 40);
    EXPECT_EQ(game.Assets().specialPointsChanged->Value(), 12);
}

TEST(ScoreHandler, ScoreIsAMultipleOnlyAboveZero) {
    GameHarness game;
    game.WaitUntilPlayable();
    struct Case {
        int score;
        bool multipleOfTen;
    };
    // Zero is divisible by ten, yet the answer expected for it is no, so whatever depends on
    // multiples does not fire at the very start of a game.
    for (const Case c : {Case{0, false}, Case{10, true}, Case{20, true}, Case{15, false}, Case{9, false}}) {
        game.Score().score(c.score);
        EXPECT_EQ(game.Score().IsScoreMultipleOf(10), c.multipleOfTen) << c.score;
    }
}

TEST(PlayerPrefsManager, GameKeysTakeThePrefix) {
    GameHarness game;
    using Ricolith::Scripts::PlayerPrefsManager;
    // Values go in through the manager and are read back through the engine with the full key,
    // which makes the prefix visible. Reading them back through the manager would pass with any
    // prefix.
    PlayerPrefsManager::SetInt("A", 3);
    PlayerPrefsManager::SetString("B", "skin");
    PlayerPrefsManager::SetFloat("C", 1.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ricolith_A", 0), 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("ricolith_B", ""), "skin");
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("ricolith_C", 0.0f), 1.5f);
    EXPECT_EQ(PlayerPrefsManager::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefsManager::GetString("missing", "d"), "d");
}
