/*
 * Drives the screens through the UI manager and their own buttons, then checks which screens are
 * active, how fast the clock runs and which game events were raised. Most tests first wait until
 * the automatically started game is playable, then call Show or Hide, or press a button, and check
 * the result without stepping a frame, so those effects have to happen inside the call. Event
 * counters are created just before the action they measure, because requests raised earlier would
 * otherwise be counted too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/NoInternet/NoInternetGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

// The recorder and the request counter both exist before the first step, because the menu opens,
// presses Play and gives way to the in-game screen all within that one frame.
TEST(UIManager, FirstFrameOpensTheMenuWhichPlaysANewGameAtOnceAndRunsTheClock) {
    Testing::AnalyticsRecorder analytics;
    GameHarness game;
    Testing::EventCounter requests(game.Assets().newGameSessionRequested);
    game.Step();
    UIManager& ui = Testing::Screens();
    EXPECT_FALSE(ui.IsEntityActive<MainMenuGUI>());
    EXPECT_TRUE(ui.IsEntityActive<InGameGUI>());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(requests.Count(), 1);
    EXPECT_EQ(analytics.Count("MainMenuLoaded"), 1);
    EXPECT_EQ(analytics.Count("GamePlayLoaded"), 1);
    EXPECT_FALSE(Engine::Assets::Get<BoolVariable>("isMainMenuActive").Value());
    game.WaitUntilPlayable();
}

// Plain function templates, so that each instantiation, such as ShowScreen<PauseGUI>, fits the
// function pointer in the table of steps below.
template <class T>
void ShowScreen(UIManager& m) {
    m.Show<T>(false);
}
template <class T>
void HideScreen(UIManager& m) {
    m.Hide<T>();
}

// The steps form one sequence, so their order matters: each starts with the screens the previous
// ones left open. Closing settings over pause must leave the scale at 0 because pause is still
// open, while settings opened alone keeps it at 1.
TEST(UIManager, TimeScaleFollowsTheTableOfStoppingScreens) {
    GameHarness game;
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    const struct {
        const char* what;
        void (*call)(UIManager&);
        float scale;
    } steps[] = {
        {"pause", ShowScreen<PauseGUI>, 0.0f},
        {"settings over pause", ShowScreen<SettingsGUI>, 0.0f},
        {"settings closed, pause stays", HideScreen<SettingsGUI>, 0.0f},
        {"how-to-play over pause", ShowScreen<TutorialGUI>, 0.0f},
        {"how-to-play closed, pause stays", HideScreen<TutorialGUI>, 0.0f},
        {"continue", HideScreen<PauseGUI>, 1.0f},
        {"settings alone", ShowScreen<SettingsGUI>, 1.0f},
        {"settings closed", HideScreen<SettingsGUI>, 1.0f},
        {"no internet", ShowScreen<NoInternetGUI>, 0.0f},
        {"connection back", HideScreen<NoInternetGUI>, 1.0f},
        {"how-to-play alone", ShowScreen<TutorialGUI>, 0.0f},
        {"how-to-play closed", HideScreen<TutorialGUI>, 1.0f},
    };
    for (const auto& s : steps) {
        // Another component's time scale is overwritten at the next show or hide.
        Engine::Time::SetTimeScale(0.5f);
        // The scale was just set to 0.5, a value no step expects, so a call that leaves the clock
        // alone fails the next check.
        s.call(ui);
        EXPECT_EQ(Engine::Time::TimeScale(), s.scale) << s.what;
        game.Step();
    }
}

TEST(UIManager, PauseMenuButtonLeadsToTheMenuWithTheClockStoppedAndPlayResumesTheSameGame) {
    GameHarness game;
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    // Created after the first game has started, so its own request is not in the count and 0 below
    // means that Play asked for no new game.
    Testing::EventCounter requests(game.Assets().newGameSessionRequested);
    PauseGUI* pause = ui.Show<PauseGUI>(false);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Engine::Assets::Get<BoolVariable>("gamePaused").Value());
    pause->_menuButton->Press();
    EXPECT_TRUE(ui.IsEntityActive<MainMenuGUI>());
    EXPECT_FALSE(ui.IsEntityActive<InGameGUI>());
    EXPECT_FALSE(ui.IsEntityActive<PauseGUI>());
    // The pause screen is already inactive here, yet the clock must stay at 0 until Play is
    // pressed.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Engine::Assets::Get<BoolVariable>("isMainMenuActive").Value());
    // Shown again: no automatic Play this time.
    game.StepFrames(3);
    EXPECT_TRUE(ui.IsEntityActive<MainMenuGUI>());

    // The menu is already showing, so this call only fetches the existing instance to reach its
    // Play button.
    auto* menu = ui.Show<MainMenuGUI>(false);
    menu->_playButton->Press();
    EXPECT_EQ(requests.Count(), 0) << "the new-feature variant keeps the game";
    EXPECT_TRUE(ui.IsEntityActive<InGameGUI>());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(game.Manager().IsGameRunning());
}

TEST(UIManager, LegacyVariantPauseMenuDeletesTheSaveAndPlayStartsANewGame) {
    GameHarness game(GameHarness::Options{Testing::GameVariant::Legacy});
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    Testing::EventCounter requests(game.Assets().newGameSessionRequested);
    ui.Show<PauseGUI>(false)->_menuButton->Press();
    ui.Show<MainMenuGUI>(false)->_playButton->Press();
    // The same presses that raise no request in the default variant must raise exactly one here.
    EXPECT_EQ(requests.Count(), 1);
}

TEST(UIManager, RestartFromPauseStartsANewGameUnderTheStillShownInGameScreen) {
    GameHarness game;
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    Testing::EventCounter started(game.Assets().newGameSessionStarted);
    ui.Show<PauseGUI>(false)->_restartButton->Press();
    // Counts the started event rather than the request: the new session must have begun by the
    // time Press returns.
    EXPECT_EQ(started.Count(), 1);
    EXPECT_TRUE(ui.IsEntityActive<InGameGUI>());
    EXPECT_FALSE(Engine::Assets::Get<BoolVariable>("gamePaused").Value());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST(UIManager, AScreenShownAgainIsTheSameInstanceAndAShownScreenIsNotShownTwice) {
    Testing::AnalyticsRecorder analytics;
    GameHarness game;
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    Testing::LogCapture log;
    TutorialGUI* first = ui.Show<TutorialGUI>(false);
    // Showing an active screen returns the same pointer and logs a message instead of opening it
    // again.
    EXPECT_EQ(ui.Show<TutorialGUI>(false), first);
    EXPECT_TRUE(log.Contains("UIEntity TutorialGUI is already active and showing."));
    EXPECT_EQ(analytics.Count("TutorialHowToPlay"), 1) << "the second show runs no enable hook";
    ui.Hide<TutorialGUI>();
    // Hiding the screen records the same event once more, which takes the count from 1 to 2.
    EXPECT_EQ(analytics.Count("TutorialHowToPlay"), 2);
    EXPECT_EQ(ui.Show<TutorialGUI>(false), first);

    // Hiding a screen that is not showing must return before the clock is recomputed; 0.25 is a
    // scale no screen sets, so its survival proves that.
    Engine::Time::SetTimeScale(0.25f);
    ui.Hide<SettingsGUI>();
    EXPECT_TRUE(log.Contains("UIEntity SettingsGUI is not showing or does not exist."));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25f);
}

TEST(UIManager, GameOverWithoutARewardedVideoHidesTheInGameScreen) {
    GameHarness game;
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    Testing::LogCapture log;
    game.Manager().GameOver();
    EXPECT_FALSE(ui.IsEntityActive<InGameGUI>());
    EXPECT_TRUE(ui.IsEntityActive<GameOverGUI>());
}

// The first automatic Play raises no new-game request when a saved game is held; the saved game
// is restored once the field is measured.
TEST(MainMenuGUI, AutomaticPlayWithASavedGameRestoresItInsteadOfStartingANewOne) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.PressAndRelease(game.AimPoint(20.0f));
    ASSERT_TRUE(game.WaitUntilTurnOver());
    // The save must be stored before the scene is loaded again, or the new menu would find nothing
    // to restore and would ask for a new game.
    game.StepUntil(180, [] { return !Engine::PlayerPrefs::GetString(Scripts::SaveStateController::SaveKey, "").empty(); },
                   "the turn is saved");
    const int savedScore = game.Score().score();
    ASSERT_GT(savedScore, 0);

    // The scene starts again (as after a restart of the app): a new menu presses Play by itself.
    game.Runtime().Scenes().LoadScene(GameplayNewFeatureScene);
    // The harness and its assets outlive the scene load, so this counter sees only what the
    // reloaded scene raises.
    Testing::EventCounter requests(game.Assets().newGameSessionRequested);
    game.StepFrames(2);
    EXPECT_EQ(requests.Count(), 0);
    EXPECT_TRUE(Testing::Screens().IsEntityActive<InGameGUI>());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The restore is not finished when the screen appears, so the score is polled until it equals
    // the saved one.
    game.StepUntil(120, [&] { return game.Manager().IsGameRunning() && game.Score().score() == savedScore; },
                   "the saved game is restored");
}

}  // namespace
