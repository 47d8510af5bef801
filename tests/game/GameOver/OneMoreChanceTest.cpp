/*
 * Checks the offer to continue a lost game for a rewarded video, from the countdown to each way
 * out of it. The fixture loads one video and plays four turns; a test then ends the game, lets
 * game time run and answers the video through FakeRewarded. An earned reward removes two rows and
 * resumes play, an early close restarts the countdown, and running out or leaving leads to game
 * over. The offer depends on a loaded video at the moment of the loss, so the order of loading,
 * losing and answering matters.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/OneMoreChance/OneMoreChanceCounter.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/TutorialController/TutorialController.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/support/GameHarness.h"
#include "tests/kit/support/ScriptedAds.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

// The rewarded side of the ad layer over the scripted mediation SDK: a loaded ad once started; the
// test answers each request as the SDK would (reward and close, or close early) and a new ad loads.
struct FakeRewarded {
    void Start(GameHarness& game) {
        ASSERT_TRUE(ads.Start(game.Engine()));
        ads.LoadRewarded();
    }
    // Answers the one show still open: with one show and none answered the check passes, while a
    // second call without a new show fails it. The ad loaded at the end is what lets the next game
    // over offer the chance again.
    void Answer(bool earned) {
        ASSERT_GT(ads.RewardedShows(), answered);
        ++answered;
        if (earned) ads.EarnAndClose();
        else ads.CloseEarly();
        ads.LoadRewarded();
    }
    // Reports a failed load for the rewarded ad, after which the game finds no video to offer.
    void Unload() { ads.Sdk().FireLoadFailed(Testing::ScriptedAds::Format::Rewarded, Testing::ScriptedAds::REWARDED_ID); }
    std::vector<std::string> Placements() {
        std::vector<std::string> placements;
        for (const auto& show : ads.Sdk().RewardedShows()) placements.push_back(show.placement.value_or(""));
        return placements;
    }

    Testing::ScriptedAds ads;
    int answered = 0;
};

GameHarness::Options TutorialDone() {
    GameHarness::Options options;
    options.beforeLoad = [] { OvKit::PlayerPrefsManagerCached::SetBool(TutorialController::CompletedPrefsKey, true); };
    return options;
}

class OneMoreChanceFixture : public ::testing::Test {
protected:
    OneMoreChanceFixture() : game(TutorialDone()) {
        game.WaitUntilPlayable();
        ads.Start(game);
        // A few turns so that the board has rows to remove.
        for (int turn = 0; turn < 4; ++turn) {
            // The four aims are -20, 0, 20 and 40, so the shots do not all take the same path.
            game.PressAndRelease(game.AimPoint(20.0f * turn - 20.0f));
            game.WaitUntilTurnOver();
            game.StepFrames(30);
        }
    }
    UIManager& Ui() { return *Engine::FindObjectOfType<UIManager>(); }
    OneMoreChanceGUI& Screen() { return *Engine::FindObjectOfType<OneMoreChanceGUI>(); }
    OneMoreChanceCounter& Counter() { return *Screen()._counter; }
    std::string Label() { return Counter()._textCounter->GetText(); }
    bool TimerPaused() { return OvKit::AdNetworks::EarlyInters::instance()->TimerPaused; }
    std::size_t RowCount() { return Scripts::RowsManager::instance->Rows().size(); }
    void LoseTheGame() {
        game.Manager().GameOver();
        game.Step();
    }

    // Declared before the game, so it is built first and destroyed last; the scripted ads are
    // still there while the game shuts down.
    FakeRewarded ads;
    GameHarness game;
};

TEST_F(OneMoreChanceFixture, CountdownRunsOutInGameTimeAndLeadsToGameOver) {
    // Listens from before the loss, so the count covers the whole countdown.
    Testing::EventCounter finished(&Engine::Assets::Get<GameEvent>("gameOverCounterFinished"));
    LoseTheGame();
    ASSERT_TRUE(Ui().IsEntityActive<OneMoreChanceGUI>());
    EXPECT_TRUE(Engine::Assets::Get<BoolVariable>("isOneMoreChanceActive").Value());
    EXPECT_TRUE(TimerPaused());
    EXPECT_EQ(Label(), "10");
    // Fade-in 0.5 + 0.2 s, then 8 s of countdown.
    game.StepSeconds(0.65);
    // The countdown starts about 0.7 s after the loss and ends at about 8.7 s. The checks fall at
    // 0.65, 1.65, 7.65, 8.65 and 8.85 s, so the event must come between the last two.
    EXPECT_EQ(Label(), "10");
    game.StepSeconds(1.0);
    EXPECT_EQ(Label(), "10");
    game.StepSeconds(6.0);
    EXPECT_EQ(Label(), "2");
    EXPECT_EQ(finished.Count(), 0);
    game.StepSeconds(1.0);
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_EQ(Label(), "1");
    game.StepSeconds(0.2);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_FALSE(Ui().IsEntityActive<OneMoreChanceGUI>());
    EXPECT_FALSE(Ui().IsEntityActive<InGameGUI>());
    EXPECT_TRUE(Ui().IsEntityActive<GameOverGUI>());
    EXPECT_FALSE(TimerPaused());
    EXPECT_FALSE(Engine::Assets::Get<BoolVariable>("isOneMoreChanceActive").Value());
    // More time on the game over screen must not raise the event a second time.
    game.StepSeconds(2.0);
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(OneMoreChanceFixture, AFailedVideoRestartsTheCountdownFromFull) {
    LoseTheGame();
    game.StepSeconds(3.0);
    Screen()._useChanceButton->Press();
    ASSERT_EQ(ads.Placements(), std::vector<std::string>{"oneMoreChance"});
    EXPECT_TRUE(Counter().IsPaused());
    const std::string pausedAt = Label();
    const float fill = Counter()._imageCounter->FillAmount();
    // 20 s is far more than the countdown had left, so a timer that kept running behind the video
    // would have ended the game.
    game.StepSeconds(20.0);
    EXPECT_EQ(Label(), pausedAt);
    EXPECT_FLOAT_EQ(Counter()._imageCounter->FillAmount(), fill);
    EXPECT_TRUE(Ui().IsEntityActive<OneMoreChanceGUI>());

    ads.Answer(false);
    EXPECT_FALSE(Counter().IsPaused());
    game.Step();
    EXPECT_NEAR(Counter()._imageCounter->FillAmount(), 1.0f, 0.01f);
    // No fade this time: the full 8 s, then game over.
    game.StepSeconds(7.8);
    EXPECT_TRUE(Ui().IsEntityActive<OneMoreChanceGUI>());
    // The two steps add up to 8.2 s, just past the 8 s. With the fade the end would come only at
    // about 8.7 s.
    game.StepSeconds(0.4);
    EXPECT_TRUE(Ui().IsEntityActive<GameOverGUI>());
}

TEST_F(OneMoreChanceFixture, AWatchedVideoRemovesTheTwoLowestRowsAndPlayGoesOn) {
    const std::size_t rowsBefore = RowCount();
    // Two rows go, so three are needed for at least one to remain on the board.
    ASSERT_GE(rowsBefore, 3u);
    LoseTheGame();
    // The loss deletes the saved game, and the continued game must write it again below.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("save"));
    game.StepSeconds(1.0);
    Screen()._useChanceButton->Press();
    ads.Answer(true);
    game.StepFrames(3);
    EXPECT_EQ(RowCount(), rowsBefore - 2);
    EXPECT_TRUE(game.Manager().IsGameRunning());
    EXPECT_FALSE(Ui().IsEntityActive<OneMoreChanceGUI>());
    EXPECT_TRUE(Ui().IsEntityActive<InGameGUI>());
    EXPECT_FALSE(Ui().IsEntityActive<GameOverGUI>());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("save"));
    EXPECT_FALSE(TimerPaused());

    // Every later game over offers the chance again, with the fade-in.
    LoseTheGame();
    // The offer can come back because Answer loaded a new video after the first one.
    EXPECT_TRUE(Ui().IsEntityActive<OneMoreChanceGUI>());
    EXPECT_EQ(Label(), "10");
}

TEST_F(OneMoreChanceFixture, AnAnswerAfterTheScreenWasLeftChangesNothing) {
    const std::size_t rowsBefore = RowCount();
    LoseTheGame();
    game.StepSeconds(1.0);
    Screen()._useChanceButton->Press();
    // Leaves the screen while the video is still open, so its answer arrives with the game already
    // over.
    Screen()._gameOverButton->Press();
    ASSERT_TRUE(Ui().IsEntityActive<GameOverGUI>());
    // Captures from here on, so the expected line must come from the late answer, which earned the
    // reward and still removes no row.
    Testing::LogCapture log;
    ads.Answer(true);
    game.StepFrames(3);
    EXPECT_TRUE(log.Contains("came after the screen was left")) << log.All();
    EXPECT_EQ(RowCount(), rowsBefore);
    EXPECT_EQ(game.Manager().GameState(), GameState::gameover);
    EXPECT_TRUE(Ui().IsEntityActive<GameOverGUI>());
    EXPECT_FALSE(Ui().IsEntityActive<OneMoreChanceGUI>());
}

TEST_F(OneMoreChanceFixture, NoRewardedVideoLoadedGoesStraightToGameOver) {
    ads.Unload();
    LoseTheGame();
    EXPECT_FALSE(Ui().IsEntityActive<OneMoreChanceGUI>());
    EXPECT_TRUE(Ui().IsEntityActive<GameOverGUI>());
}

TEST_F(OneMoreChanceFixture, ScreenshotOfTheCountdown) {
    LoseTheGame();
    // 2 s after the loss the fade is over and the countdown has run for about 1.3 s.
    game.StepSeconds(2.0);
    Testing::Shoot(game, "one_more_chance.png");
}

}  // namespace
