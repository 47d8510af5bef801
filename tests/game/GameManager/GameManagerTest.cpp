/*
 * Checks what the game manager does around a game's life: the interstitial request after a volley,
 * the single game over, the clean-up for a new game, the queued banner and the skin chosen at
 * creation. GameHarness runs the real scene, and the tests act by shooting or raising events, then
 * read counters, stored preferences or the ads service. Timings are measured in game time, which
 * stands still while the time scale is 0.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "tests/game/Board/BoardTestSupport.h"
#include "tests/game/support/GameHarness.h"

using Testing::EventCounter;
using Testing::GameHarness;

namespace {

// One frame at 60 per second, the unit for the timing tolerances below.
constexpr double kFrame = 1.0 / 60.0;

// Plays one volley and returns the game time at which its last ball came back.
double PlayVolley(GameHarness& game, float angle) {
    // Has to listen before the shot, since the event marks the end of the volley and its game time
    // is the result.
    EventCounter returned(game.Assets().allBallsReturnedToPointer);
    game.PressAndRelease(game.AimPoint(angle));
    game.StepUntil(60 * 30, [&] { return returned.Count() == 1; }, "the turn ends");
    return returned.LastGameTime();
}

}  // namespace

TEST(GameManager, AsksForTheMidGameInterstitialOnceAFewTenthsAfterEachVolley) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.StepSeconds(2.0);
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), 0u) << "no volley, no request";

    game.Shooter().OverwriteAmmoAmount(3);
    const double back = PlayVolley(game, 20.0f);
    ASSERT_TRUE(game.StepUntil(60, [&] { return game.Ads().InterstitialRequestCount() == 1; }, "the request"));
    // The delay runs from the last ball's return; two frames of slack allow about 0.267 to 0.333
    // seconds.
    EXPECT_NEAR(Engine::Time::GameTime() - back, 0.3, 2 * kFrame);
    ASSERT_TRUE(game.Ads().LastInterstitialRequest());
    EXPECT_EQ(game.Ads().LastInterstitialRequest()->unitName, "mid_game");
    EXPECT_EQ(game.Ads().LastInterstitialRequest()->placement, "midInter");
    // Waits far longer than the delay, so a request that repeated itself would show up.
    game.StepSeconds(2.0);
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), 1u);

    PlayVolley(game, -40.0f);
    game.StepSeconds(1.0);
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), 2u);
}

TEST(GameManager, MidGameInterstitialWaitsWhileTheClockIsStopped) {
    GameHarness game;
    game.WaitUntilPlayable();
    // The ads service lives as long as the process: count from what it holds now.
    const std::size_t before = game.Ads().InterstitialRequestCount();
    PlayVolley(game, 10.0f);
    Engine::Time::SetTimeScale(0.0f);
    // Ten times the delay passes in stepped time, but none of it in game time, so no request may
    // come.
    game.StepSeconds(3.0);
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), before);
    Engine::Time::SetTimeScale(1.0f);
    const double resumed = Engine::Time::GameTime();
    ASSERT_TRUE(game.StepUntil(60, [&] { return game.Ads().InterstitialRequestCount() == before + 1; }, "the request"));
    // Only an upper limit: part of the 0.3 seconds may have run before the clock was stopped.
    EXPECT_LE(Engine::Time::GameTime() - resumed, 0.3 + 2 * kFrame);
}

TEST(GameManager, GameEndsOnceHoweverManyBricksReachTheBottom) {
    GameHarness game;
    game.WaitUntilPlayable();
    EventCounter over(game.Assets().gameOver);
    Engine::PlayerPrefs::SetString("save", "{\"score\":3}");
    game.Manager().GameOver();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("save"));
    // The save is planted again so that its survival shows the second call returned early; the
    // event count of 1 shows the same for the game-over event.
    Engine::PlayerPrefs::SetString("save", "{\"score\":3}");
    game.Manager().GameOver();
    EXPECT_EQ(over.Count(), 1);
    EXPECT_EQ(game.Manager().GameState(), Ricolith::GameState::gameover);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("save")) << "the second call deletes nothing";
}

TEST(GameManager, NewGameDuringAVolleyStopsItAndClearsTheBalls) {
    GameHarness game;
    game.WaitUntilPlayable();
    EventCounter returned(game.Assets().allBallsReturnedToPointer);
    EventCounter startedGame(game.Assets().newGameSessionStarted);
    game.Shooter().OverwriteAmmoAmount(10);
    game.PressAndRelease(game.AimPoint(15.0f));
    // Stops with three of ten balls out, so the request arrives while seven are still waiting to
    // be fired.
    game.StepUntil(120, [&] { return game.Balls().ActiveBallCount() == 3; }, "three balls out");

    // The checks right after this run before another frame is stepped, so the whole reset must
    // happen while the event is raised.
    game.Assets().newGameSessionRequested->Raise();
    EXPECT_EQ(startedGame.Count(), 1);
    EXPECT_FALSE(game.Shooter().IsShootingSequentially);
    EXPECT_FALSE(game.Balls().HasActiveBalls());
    EXPECT_EQ(game.Shooter().ammos(), 1);
    EXPECT_TRUE(game.Manager().IsGameRunning());
    // Gives a firing sequence that had survived the reset time to release another ball.
    game.StepSeconds(2.0);
    EXPECT_FALSE(game.Balls().HasActiveBalls()) << "no further ball is fired";
    EXPECT_EQ(returned.Count(), 0) << "a new game starts no turn of its own";
    EXPECT_EQ(game.Score().score(), 1) << "the new game's first row";
}

TEST(GameManager, EveryNewGameQueuesTheBannerUntilAdsAreUp) {
    // The ads service lives as long as the process: count from what it held before this scene.
    const std::size_t before = AdNetworksManager::QueuedWhenInitializedCount();
    GameHarness game;
    game.WaitUntilPlayable();
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), before + 1);
    // A second game in the same scene must queue the banner again, making it two more than before.
    game.Assets().newGameSessionRequested->Raise();
    game.StepFrames(5);
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), before + 2);
}

TEST(GameManager, PutsTheDefaultSkinIntoTheSkinVariableAtCreation) {
    GameHarness game;
    // One step is enough, as the skin is set at creation and no playable game is needed.
    game.Step();
    const Ricolith::SkinParametersRef skin = game.Assets().shopItemToUse->Value();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Name, "ball_default");
    EXPECT_EQ(skin->Cost, 0);
    EXPECT_FALSE(skin->IsLocked);
    ASSERT_TRUE(skin->Sprite);
    EXPECT_EQ(skin->Sprite->Name(), "ball_default");
}

TEST(GameManager, PutsTheStoredSkinNameIntoTheSkinVariableEvenWithoutItsSprite) {
    GameHarness::Options options;
    // The name must be stored before the scene loads, because the manager reads it when it is
    // created.
    options.beforeLoad = [] { Engine::PlayerPrefs::SetString("ricolith_SHOPITEMTOUSE", "ball_gold"); };
    GameHarness game(options);
    game.Step();
    const Ricolith::SkinParametersRef skin = game.Assets().shopItemToUse->Value();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Name, "ball_gold");
    ASSERT_TRUE(skin->Sprite) << "the first skin sprite stands in";
    // The name and the picture may differ: the variable keeps "ball_gold" while showing the
    // default sprite.
    EXPECT_EQ(skin->Sprite->Name(), "ball_default");
}

TEST(GameManager, ARestartWhileTheOldRowsSlideStartsOnAnEmptyBoard) {
    using namespace BoardTesting;
    GameHarness game;
    game.WaitUntilPlayable();
    // Bricks on the last line above the bottom line: left sliding, they would end the new game.
    PutBoard(game, SaveData{5, 1, 0, 0.0f,
                            {RowSaveable{{BrickAt(0, 500), BrickAt(3, 500), BrickAt(6, 500)}, LineY(8)},
                             RowSaveable{{BrickAt(2, 500), BrickAt(4, 500)}, LineY(7)}}});
    game.PlayTurn(0.0f);
    // Makes sure the restart really lands in the middle of the slide; with the rows at rest the
    // test would prove nothing.
    ASSERT_TRUE(Rows().IsScrolling()) << "the turn's row step is under way";

    game.Assets().newGameSessionRequested->Raise();
    game.Step();
    // Counts the row objects in the scene, whereas the next check counts the board's own list, so
    // a row dropped from the list but left alive is still caught.
    EXPECT_EQ(Engine::FindObjectsOfType<Row>().size(), 1u) << "only the new game's first row is left";
    ASSERT_EQ(Rows().Rows().size(), 1u);
    // Long enough for a leftover slide to finish and end the new game, if one were still running.
    game.StepSeconds(2.0);
    EXPECT_TRUE(game.Manager().IsGameRunning());
    EXPECT_EQ(game.Score().score(), 1);
    game.PlayTurn(0.0f);
    EXPECT_TRUE(game.Manager().IsGameRunning()) << "the new game's first turn plays";
}
