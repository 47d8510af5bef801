#include <gtest/gtest.h>

#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/GUIScripts/LayoutChecks.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/support/GameHarness.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;
using Testing::LayoutChecks;

// Each picture goes with the layout facts a player would see on it: bars and buttons inside the
// safe area, apart, and nothing drawn over a button.
class Screenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(Screenshots, MainMenuGameInProgressAndPauseAreDrawn) {
    const Engine::DeviceProfile* profile = Engine::DeviceProfiles::Find(GetParam());
    ASSERT_NE(profile, nullptr);
    GameHarness::Options options;
    options.beforeLoad = [profile] { Engine::Screen::ApplyProfile(*profile); };
    GameHarness game(options);
    game.WaitUntilPlayable();
    game.StepFrames(10);
    const std::string name = GetParam();
    LayoutChecks::ExpectInGameLayout();
    Testing::Shoot(game, name + "_footer.png");

    for (int turn = 0; turn < 3; ++turn) {
        game.PressAndRelease(game.AimPoint(turn * 25.0f - 25.0f));
        ASSERT_TRUE(game.WaitUntilTurnOver());
        game.StepFrames(10);
    }
    game.Shooter().AddAmmo(8);
    game.StepFrames(2);
    game.PressAndRelease(game.AimPoint(-30.0f));
    game.StepSeconds(0.6);
    LayoutChecks::ExpectInGameLayout();
    Testing::Shoot(game, name + "_game.png");

    UIManager& ui = Testing::Screens();
    PauseGUI* pause = ui.Show<PauseGUI>(false);
    game.StepSeconds(0.3);
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(pause->gameObject()), 6u);
    Testing::Shoot(game, name + "_pause.png");

    pause->_menuButton->Press();
    game.StepSeconds(0.3);
    auto* menu = Engine::FindObjectOfType<MainMenuGUI>();
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(LayoutChecks::ExpectButtonsReachable(menu->gameObject()), 5u);
    Testing::Shoot(game, name + "_menu.png");
}

INSTANTIATE_TEST_SUITE_P(Profiles, Screenshots, ::testing::Values("desktop", "phone", "notch", "tall", "small", "tablet"));

}  // namespace
