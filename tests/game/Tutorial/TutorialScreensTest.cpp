/*
 * Opens the pause, settings, shop and game-over screens over a running first-game tutorial and
 * checks that the hint panel stays up beneath them without hiding their buttons and texts. Each
 * device profile gets one game that carries its state through the whole test: a screen is shown,
 * frames are stepped, the layout checks look at what is drawn on top, and a picture may be saved.
 * Pause, settings and shop are hidden again before the next part starts, and game over comes last
 * because it ends the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemView.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/TutorialController/TutorialController.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "tests/game/GUIScripts/LayoutChecks.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/support/GameHarness.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;
using Testing::LayoutChecks;

// The null checks let this serve as a StepUntil predicate before the controller or its panel
// exists. It tells whether the panel is active, not whether it can be seen, so it stays true
// beneath a covering screen.
bool HintShown() {
    const TutorialController* tutorial = TutorialController::instance;
    return tutorial && tutorial->panelTutorialUi && tutorial->panelTutorialUi->ActiveInHierarchy();
}

// The frame draws the element itself (or a part of it) at its centre.
void ExpectOnTop(const Engine::Component& element) { LayoutChecks::ExpectOnTop(LayoutChecks::BoxOf(element.gameObject())); }

// Holds no game of its own: the harness options depend on the profile name, so each test body
// builds its harness.
class TutorialScreens : public ::testing::TestWithParam<const char*> {};

// The hint panel is drawn by the main camera at sorting order 9, beneath the overlay screens:
// every screen opened while it shows covers it, its buttons and texts included, on every device
// profile; each screen is kept as a picture.
TEST_P(TutorialScreens, HintLiesBeneathEveryScreenOpenedDuringTheTutorial) {
    const Engine::DeviceProfile* profile = Engine::DeviceProfiles::Find(GetParam());
    ASSERT_NE(profile, nullptr);
    GameHarness::Options options;
    options.playTutorial = true;
    options.beforeLoad = [profile] {
        // The harness resets the screen while it is being constructed, so a profile applied
        // earlier would be lost. This hook runs after that reset and before the scene loads, so
        // the scene is laid out for the profile.
        Engine::Screen::ApplyProfile(*profile);
        // A fresh installation, whatever an earlier test of this process completed.
        OvKit::PlayerPrefsManagerCached::SetBool(TutorialController::CompletedPrefsKey, false);
    };
    GameHarness game(options);
    const std::string name = std::string(GetParam()) + "_tutorial_";
    game.WaitUntilPlayable();
    // An assertion rather than an expectation, because the next lines dereference the controller,
    // its canvas and its panel.
    ASSERT_TRUE(game.StepUntil(120, HintShown, "the first hint shows"));
    const Engine::Canvas& canvas = *TutorialController::instance->_tutorialCanvas;
    EXPECT_EQ(canvas.RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.WorldCamera(), Engine::Camera::Main());
    EXPECT_EQ(canvas.SortingOrder(), 9);
    // With no screen over it, the player sees it.
    EXPECT_TRUE(LayoutChecks::BoxOf(*TutorialController::instance->panelTutorialUi).rect.Overlaps(
        LayoutChecks::SafeRect()));
    ExpectOnTop(*TutorialController::instance->_textTutorial);
    LayoutChecks::ExpectInGameLayout();

    UIManager& ui = Testing::Screens();
    PauseGUI* pause = ui.Show<PauseGUI>(false);
    // Twenty frames of 1/60 s give the screen a third of a second before its layout is judged.
    game.StepFrames(20);
    ASSERT_TRUE(HintShown());
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(pause->gameObject()), 6u);
    Testing::Shoot(game, name + "pause.png");
    // Settings opens on top of the pause screen, which is still showing, so the two are hidden
    // together afterwards, the upper one first.
    auto* settings = ui.Show<SettingsGUI>(false);
    game.StepFrames(20);
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(settings->gameObject()), 2u);
    ui.Hide<SettingsGUI>();
    ui.Hide<PauseGUI>();
    game.StepFrames(2);

    ShopGUI* shop = ui.Show<ShopGUI>(false);
    game.StepFrames(20);
    ASSERT_TRUE(HintShown());
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(shop->gameObject()), 3u);
    // Cells that are inactive or show no cost are skipped, so the count proves that the loop
    // checked at least one price.
    int prices = 0;
    for (const ShopItemView* cell : shop->ShopItemPool())
        if (cell->gameObject().ActiveInHierarchy() && cell->_costText->gameObject().ActiveInHierarchy()) {
            ExpectOnTop(*cell->_costText);
            ++prices;
        }
    EXPECT_GT(prices, 0);
    // With the balance at zero, buying the pool's second item must be refused and bring up the
    // panel for too few coins.
    game.Score().specialPoints(0);
    shop->ShopItemPool()[1]->OnBuyOrSelectButtonClicked();
    game.StepFrames(2);
    ASSERT_TRUE(shop->panelNotEnoughCoins->ActiveSelf());
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(*shop->panelNotEnoughCoins), 1u);
    Testing::Shoot(game, name + "shop_not_enough_coins.png");
    // The panel is closed between the two pictures, so that the second one is taken of the shop
    // itself.
    shop->_closeNotEnoughCoinsPanelButton->Press();
    game.StepFrames(2);
    Testing::Shoot(game, name + "shop.png");
    ui.Hide<ShopGUI>();
    game.StepFrames(2);

    // This screen is raised by the manager and not through Show, so the test has to look the
    // object up after 0.6 s of play.
    game.Manager().GameOver();
    game.StepSeconds(0.6);
    auto* over = Engine::FindObjectOfType<GameOverGUI>();
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(ui.IsEntityActive<GameOverGUI>());
    ASSERT_TRUE(HintShown()) << "the hint is still up under the game-over screen";
    ASSERT_TRUE(over->_highScorePanel->ActiveSelf()) << "the first game is a new best";
    for (const Engine::Text* text : over->_highScorePanel->GetComponentsInChildren<Engine::Text>()) ExpectOnTop(*text);
    ExpectOnTop(*over->_scoreLabel);
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(over->gameObject()), 5u);
    Testing::Shoot(game, name + "game_over.png");
}

// The name selects the profile and also starts each picture's file name, as in
// phone_tutorial_pause.png, so the profiles do not overwrite one another's pictures. A name that
// the lookup does not know fails before a game is built.
INSTANTIATE_TEST_SUITE_P(Profiles, TutorialScreens,
                         ::testing::Values("desktop", "phone", "notch", "tall", "small", "tablet"));

}  // namespace
