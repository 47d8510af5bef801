/*
 * Checks how the holder ties the platform's logo and booster offer to the state of the game: when
 * the logo may show, when the offer's timer stands still, and what listeners hear about a paused
 * game. Each test builds a game against a local server and waits for the experiment's answer
 * before it looks at anything, since that answer decides whether the feature is on. Screens are
 * then shown and hidden directly, and game time is stepped so that the logo and the offer can
 * follow.
 */
#include "game/Scripts/KindMetaBoosterHolder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/KindMeta/KindMetaGame.h"

namespace {

using namespace Ricolith;
using Kindral::KRCoinBoosterData;

TEST(KindMetaBoosterHolder, TheLogoOpensAndClosesByItsConditionsOnTheGamesScreens) {
    Testing::KindMetaGame kindMeta;
    Testing::GameHarness& game = kindMeta.Game();
    ASSERT_TRUE(kindMeta.WaitForBooster());
    ASSERT_TRUE(kindMeta.Booster().IsFeatureOn()) << "the local server answers 30,300";
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    Kindral::KR_BoosterPopUp& offer = kindMeta.PopUp();

    // The steps run in order on one game, and each builds on the state the last one left. The
    // menu, for example, hides the logo at first and shows it once a booster runs there, so moving
    // a row changes what the later ones mean.
    const struct {
        const char* what;
        std::function<void()> step;
        bool logo;
        bool offerTimerPaused;
    } steps[] = {
        {"playing", [] {}, true, false},
        {"aiming", [&] { game.Input().Press(game.ScreenPoint(game.AimPoint(20.0f))); }, true, true},
        {"aim released", [&] { game.Input().Release(); }, true, false},
        {"pause", [&] { ui.Show<PauseGUI>(false); }, false, true},
        {"continue", [&] { ui.Hide<PauseGUI>(); }, true, false},
        {"how to play", [&] { ui.Show<TutorialGUI>(false); }, true, true},
        {"how to play closed", [&] { ui.Hide<TutorialGUI>(); }, true, false},
        {"one more chance", [&] { ui.Show<OneMoreChanceGUI>(false); }, false, true},
        {"one more chance closed", [&] { ui.Hide<OneMoreChanceGUI>(); }, true, false},
        {"no rewarded video", [&] { kindMeta.Video().loaded = false; }, false, false},
        {"a rewarded video again", [&] { kindMeta.Video().loaded = true; }, true, false},
        {"main menu without a booster", [&] { ui.Show<PauseGUI>(false)->_menuButton->Press(); }, false, true},
        {"a booster runs",
         [&] {
             kindMeta.Booster().AddCoinBooster(
                 KRCoinBoosterData(static_cast<float>(Engine::Time::UnscaledTime()), 300.0f, 1.5f));
         },
         true, true},
        {"play", [&] { ui.Show<MainMenuGUI>(false)->_playButton->Press(); }, true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        // The logo and the timer are read after half a second of game time, not right at the
        // change.
        game.StepSeconds(0.5);
        EXPECT_EQ(kindMeta.Logo().IsShown(), s.logo);
        EXPECT_EQ(offer.IsPaused, s.offerTimerPaused);
    }
    // Pausing and leaving to the menu must not leave the game's time scale changed once play has
    // resumed.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST(KindMetaBoosterHolder, WithTheExperimentOffTheLogoStaysClosedAndTheOfferSwitchesItselfOff) {
    const struct {
        const char* answer;
        const char* why;
    } cases[] = {{R"({"parameters":""})", "an answer without parameters"},
                 {R"({"parameters":"30,,300"})", "parameters that cannot be read"}};
    // Each answer gets a game and server of its own, because the experiment is read while the game
    // starts. Neither answer yields usable parameters, so both must leave the feature off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Testing::KindMetaGame::Options options;
        options.boosterAnswer = c.answer;
        Testing::KindMetaGame kindMeta(options);
        ASSERT_TRUE(kindMeta.WaitForBooster());
        Testing::GameHarness& game = kindMeta.Game();
        game.WaitUntilPlayable();
        // Longer than the 30 s of play after which the offer would open by itself with the feature
        // on.
        game.StepSeconds(40.0);
        EXPECT_FALSE(kindMeta.Booster().IsFeatureOn());
        EXPECT_FALSE(kindMeta.Logo().IsShown());
        EXPECT_FALSE(kindMeta.PopUp().IsPopUpShwon) << "the offer never opens";
        EXPECT_EQ(kindMeta.Logo().OpenConditionCount(), 1u) << "only the holder's condition, which is false";
    }
}

TEST(KindMetaBoosterHolder, DuringPlayTheOfferOpensByItselfAfterThirtySecondsOfEligiblePlay) {
    Testing::KindMetaGame kindMeta;
    Testing::GameHarness& game = kindMeta.Game();
    ASSERT_TRUE(kindMeta.WaitForBooster());
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    ui.Show<PauseGUI>(false);
    // 45 s would be more than enough for the offer if paused time counted.
    game.StepSeconds(45.0);
    EXPECT_FALSE(kindMeta.PopUp().IsPopUpActive()) << "paused time does not count";
    ui.Hide<PauseGUI>();
    // Some play counted while the experiment's answer came back.
    const double left = 30.0 - kindMeta.PopUp().TimeUnpausedSinceActivation();
    // If 4 s have counted already, 26 are left: the first step ends at 29.5 s with the offer
    // closed, the next at 30.5 s with it open. The check keeps the first step longer than half a
    // second.
    ASSERT_GT(left, 1.0);
    game.StepSeconds(left - 0.5);
    EXPECT_FALSE(kindMeta.PopUp().IsPopUpActive());
    game.StepSeconds(1.0);
    EXPECT_TRUE(kindMeta.PopUp().IsPopUpActive());
}

}  // namespace

namespace {

TEST(KindMetaBoosterHolder, ItTellsWhetherTheGameStandsAndADisabledHolderLeavesTheLogo) {
    Testing::KindMetaGame kindMeta;
    Testing::GameHarness& game = kindMeta.Game();
    ASSERT_TRUE(kindMeta.WaitForBooster());
    game.WaitUntilPlayable();
    auto* holder = Engine::FindObjectOfType<KindMetaBoosterHolder>();
    ASSERT_NE(holder, nullptr);
    std::vector<bool> told;
    // Collects the reports in order, true for a standing game and false for a running one.
    holder->isGamePaused.AddListener([&](bool standing) { told.push_back(standing); });

    UIManager& ui = Testing::Screens();
    ui.Show<PauseGUI>(false);
    game.Step();
    ui.Hide<PauseGUI>();
    game.Step();
    // Raised without showing any screen, so these two reports come from the events themselves.
    game.Assets().gameOver->Raise();
    game.Assets().newGameSessionStarted->Raise();
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false})) << "pause, continue, game over, new game";

    EXPECT_EQ(kindMeta.Logo().OpenConditionCount(), 2u) << "the holder's and the booster's";
    // Switching the holder off takes its condition away from the logo and leaves the booster's. It
    // also ends the reports, so the pause below must add nothing to the cleared list.
    holder->gameObject().SetActive(false);
    EXPECT_EQ(kindMeta.Logo().OpenConditionCount(), 1u);
    told.clear();
    ui.Show<PauseGUI>(false);
    game.Step();
    EXPECT_TRUE(told.empty());
}

}  // namespace
