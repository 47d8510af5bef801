/*
 * Plays three turns, ends the game and starts another through either of two button paths,
 * comparing the header's label with the score handler's value along the way. HeaderScore reads the
 * label text from the in-game screen, and GameHarness steps the frames and supplies the expected
 * score. Each path gets a GameHarness of its own, built inside the loop.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/support/GameHarness.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

// The in-game screen must exist when this is called, since the search result is dereferenced
// directly.
std::string HeaderScore() {
    auto* screen = Engine::FindObjectOfType<InGameGUI>();
    return screen->_gameplayHeaderView->_scoreLabel->GetText();
}

// A new game after a game over raises its score while the in-game screen is hidden; the header
// writes the current score when it is shown again, whichever way the new game starts.
TEST(GameplayHeaderView, ShowsTheNewGamesScoreFromTheFrameItIsShownAgain) {
    const struct {
        const char* what;
        std::function<void(GameHarness&, GameOverGUI&)> playAgain;
    } cases[] = {
        {"Restart on the game-over screen", [](GameHarness&, GameOverGUI& over) { over._restartGameButton->Press(); }},
        {"Menu, then Play",
         [](GameHarness& game, GameOverGUI& over) {
             over._mainMenuButton->Press();
             game.StepFrames(3);
             auto* menu = Engine::FindObjectOfType<MainMenuGUI>();
             ASSERT_NE(menu, nullptr);
             menu->_playButton->Press();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        game.WaitUntilPlayable();
        for (int turn = 0; turn < 3; ++turn) {
            // Turns 0, 1 and 2 aim at 15, 5 and -5 degrees.
            game.PressAndRelease(game.AimPoint(15.0f - 10.0f * static_cast<float>(turn)));
            ASSERT_TRUE(game.WaitUntilTurnOver());
            game.StepFrames(30);
        }
        const int oldScore = game.Score().score();
        // A new game begins at score 1, so the old score has to be above that for the later "less
        // than" check to mean anything.
        ASSERT_GT(oldScore, 1);
        ASSERT_EQ(HeaderScore(), std::to_string(oldScore));

        game.Manager().GameOver();
        game.StepFrames(2);
        auto* over = Engine::FindObjectOfType<GameOverGUI>();
        ASSERT_NE(over, nullptr);
        c.playAgain(game, *over);
        ASSERT_TRUE(game.StepUntil(60, [] { return Testing::Screens().IsEntityActive<InGameGUI>(); }, "in game again"));
        // Compared on the very frame the screen turns active, before another step could refresh a
        // stale label.
        EXPECT_EQ(HeaderScore(), std::to_string(game.Score().score()));
        game.StepFrames(3);
        EXPECT_TRUE(game.Manager().IsGameRunning());
        EXPECT_LT(game.Score().score(), oldScore);
        EXPECT_EQ(HeaderScore(), std::to_string(game.Score().score()));
    }
}

}  // namespace
