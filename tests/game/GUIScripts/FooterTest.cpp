/*
 * Drives the footer and header buttons of the in-game screen in a running game, pressing them in
 * code and watching whether they are usable and what they set off. Tests wait until the game is
 * playable before they look up a view, then fire volleys through the shooter to move the buttons
 * between their states. Requests to return the balls are counted by a listener on the shared
 * event, and log output shows whether an undo was attempted.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsButtonHandler.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/InGame/ReturnBallsButtonView.h"
#include "game/Scripts/GUIScripts/InGame/UndoButtonView.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

// Both signs have to agree: the button accepts presses and its group is drawn at full alpha. A
// button without a canvas group counts as not usable.
bool Usable(const Engine::Button* b) {
    const auto* group = b->gameObject().GetComponent<Engine::CanvasGroup>();
    return b->IsInteractable() && group && group->Alpha() == 1.0f;
}

// The result is dereferenced unchecked, so the in-game screen must already be there. The view is
// looked up again on each call.
GameplayFooterView& Footer() { return *Engine::FindObjectOfType<GameplayFooterView>(); }

TEST(GameplayFooterView, ReturnBallsIsDimmedAtRestUsable01sIntoAVolleyAndDimmedAfterOneTap) {
    GameHarness game;
    game.WaitUntilPlayable();
    Engine::Button* button = Footer()._returnBallsButtonView->Button();
    EXPECT_FALSE(Usable(button));
    // Extra balls lengthen the volley, so that it is still being fired when the button becomes
    // usable.
    game.Shooter().AddAmmo(30);
    game.StepFrames(2);
    Testing::EventCounter returns(game.Assets().returnBallsRequestedByPlayer);
    game.PressAndRelease(game.AimPoint(10.0f));
    game.StepUntil(30, [&] { return game.Shooter().IsShootingSequentially; }, "the volley starts");
    const double started = Engine::Time::GameTime();
    // Presses in every frame up to just short of 0.1 s. Were one of them accepted, the count below
    // would no longer be 0.
    while (Engine::Time::GameTime() - started < 0.08) {
        button->Press();
        game.Step();
    }
    EXPECT_FALSE(Usable(button));
    EXPECT_EQ(returns.Count(), 0) << "a dimmed button does nothing";
    game.StepFrames(3);
    EXPECT_TRUE(Usable(button));
    EXPECT_TRUE(game.Shooter().IsShootingSequentially) << "usable while the volley is still being fired";
    button->Press();
    // The first press dims the button at once, with no frame in between, so the second has no
    // effect.
    button->Press();
    EXPECT_EQ(returns.Count(), 1);
    EXPECT_FALSE(Usable(button));
    ASSERT_TRUE(game.WaitUntilTurnOver());
    EXPECT_FALSE(Usable(button));
}

TEST(GameplayFooterView, UndoAndExtraBallsStayDimmedWithoutAdsAndTapsDoNothing) {
    GameHarness game;
    game.WaitUntilPlayable();
    // A full turn is played first, so the buttons are not dimmed merely because nothing has
    // happened yet.
    game.PressAndRelease(game.AimPoint(-15.0f));
    ASSERT_TRUE(game.WaitUntilTurnOver());
    game.StepSeconds(1.5);
    GameplayFooterView& footer = Footer();
    EXPECT_FALSE(Usable(footer._undoButtonView->Button()));
    EXPECT_FALSE(Usable(footer._extraBallsView->Button()));
    // Created after the turn, so it captures only what follows the presses.
    Testing::LogCapture log;
    footer._extraBallsView->Button()->Press();
    footer._undoButtonView->Button()->Press();
    game.StepSeconds(0.5);
    auto* extra = static_cast<ExtraBallsButtonHandler*>(footer.ExtraBallsClickHandler());
    EXPECT_EQ(extra->RemainingRewards(), 0);
    EXPECT_FALSE(log.Contains("###Can't undo - no reward")) << "a dimmed undo button asks for no video";
}

TEST(GameplayFooterView, HidingAndShowingTheInGameScreenKeepsOneSubscriptionPerButton) {
    GameHarness game;
    game.WaitUntilPlayable();
    UIManager& ui = Testing::Screens();
    // If hiding left a subscription behind, each round would add one and a single press would
    // raise several requests.
    for (int i = 0; i < 3; ++i) {
        ui.Hide<InGameGUI>();
        ui.Show<InGameGUI>(false);
    }
    game.Shooter().AddAmmo(30);
    game.StepFrames(2);
    Testing::EventCounter returns(game.Assets().returnBallsRequestedByPlayer);
    game.PressAndRelease(game.AimPoint(10.0f));
    // Well past the 0.1 s after which the button accepts a tap.
    game.StepSeconds(0.3);
    Footer()._returnBallsButtonView->Button()->Press();
    EXPECT_EQ(returns.Count(), 1);
}

TEST(GameplayHeaderView, PauseButtonOpensThePauseScreenAndStopsTheClock) {
    GameHarness game;
    game.WaitUntilPlayable();
    auto* header = Engine::FindObjectOfType<GameplayHeaderView>();
    ASSERT_NE(header, nullptr);
    header->_pauseButton->Press();
    EXPECT_TRUE(Testing::Screens().IsEntityActive<PauseGUI>());
    // Read without stepping, so the press itself has to stop the clock.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

}  // namespace
