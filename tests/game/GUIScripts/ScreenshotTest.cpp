/*
 * Renders the game in progress, the pause screen and the menu for each of four device profiles and
 * saves each picture as a PNG. The parameter is the profile's name, which selects the screen size
 * and also prefixes the file names, as in "tablet_pause.png". Shoot attaches a software renderer
 * for a single frame, so the steps between pictures run without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/support/GameHarness.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

// Draws the next frame with the software renderer, writes it and checks that it shows something.
void Shoot(GameHarness& game, const std::string& file) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_NE(renderer, nullptr);
    Engine::RenderSystem& render = Engine::RenderSystem::Current();
    render.SetRenderer(renderer.get());
    game.Step();
    std::filesystem::create_directories("screenshots");
    const std::filesystem::path path = std::filesystem::path("screenshots") / file;
    EXPECT_TRUE(renderer->SavePng(path)) << path;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(rgba));
    std::set<std::uint32_t> colours;
    // Samples every seventh pixel, 28 bytes apart at four bytes each; the bound keeps a whole
    // pixel in range. Colours are packed without alpha, so pixels differing only in transparency
    // count as one.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
        colours.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
    EXPECT_GT(colours.size(), 20u) << file << " looks blank";
    // The renderer is destroyed when this function returns, so the render system must let go of
    // its pointer first.
    render.SetRenderer(nullptr);
}

class Screenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(Screenshots, MainMenuGameInProgressAndPauseAreDrawn) {
    const Engine::DeviceProfile* profile = Engine::DeviceProfiles::Find(GetParam());
    ASSERT_NE(profile, nullptr);
    GameHarness::Options options;
    // Applied before the scene loads, so the scene is built at the profile's size.
    options.beforeLoad = [profile] { Engine::Screen::ApplyProfile(*profile); };
    GameHarness game(options);
    game.WaitUntilPlayable();
    for (int turn = 0; turn < 3; ++turn) {
        // Aims at -25, 0 and 25 degrees in turn.
        game.PressAndRelease(game.AimPoint(turn * 25.0f - 25.0f));
        ASSERT_TRUE(game.WaitUntilTurnOver());
        game.StepFrames(10);
    }
    game.Shooter().AddAmmo(8);
    game.StepFrames(2);
    game.PressAndRelease(game.AimPoint(-30.0f));
    // The turn is not awaited here: the picture is taken 0.6 seconds after the shot.
    game.StepSeconds(0.6);
    const std::string name = GetParam();
    Shoot(game, name + "_game.png");

    UIManager& ui = Testing::Screens();
    PauseGUI* pause = ui.Show<PauseGUI>(false);
    game.StepSeconds(0.3);
    Shoot(game, name + "_pause.png");

    pause->_menuButton->Press();
    game.StepSeconds(0.3);
    Shoot(game, name + "_menu.png");
}

INSTANTIATE_TEST_SUITE_P(Profiles, Screenshots, ::testing::Values("notch", "tablet", "phone", "small"));

}  // namespace
