/*
 * Walks one flow through three moments, the VPN warning, the account popup and the bare overlay,
 * once for each device profile listed at the end. At each moment it first checks the laid-out
 * rectangles and what lies on top of them, then draws a frame in software and saves it as a
 * picture. The profile has to be applied before the fixture builds its screen, and the canvases
 * have to be updated before a rectangle is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/dialogs/UiDialogView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/kit/VPN_Checker/VpnBlockingFixture.h"

namespace {

using OvKit::VpnChecker::VpnCheckerPopups;
using Testing::UiProbe;
using Testing::UpInterface;

// Half a pixel of slack for rounding in the layout, used for the screen edges, the safe area and
// the overlap of buttons alike.
constexpr float Tolerance = 0.5f;

// The blocking overlay and its popups drawn on a phone's profile, over a game screen: each picture
// is written under screenshots/ and goes with what a player needs of it: every button of the
// popup inside the safe area and nothing drawn over it, and the game under the overlay out of
// reach.
class VpnCheckerScreenshotTest : public Testing::VpnBlockingFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The profile comes first so that the canvases are laid out for its size and safe area. The
    // dialog view comes last and gives the popups real buttons in the scene, which DialogButtons
    // can then find. An unknown profile name fails here, and the test body is then not run.
    void SetUp() override {
        const Engine::DeviceProfile* profile = Engine::DeviceProfiles::Find(GetParam());
        ASSERT_NE(profile, nullptr);
        Engine::Screen::ApplyProfile(*profile);
        VpnBlockingFixture::SetUp();
        Dialogs().SetView(std::make_unique<Engine::UiDialogView>());
    }
    // The reverse of SetUp: the screen keeps the profile until the fixture laid out for it is
    // gone.
    void TearDown() override {
        VpnBlockingFixture::TearDown();
        Engine::Screen::Reset();
    }

    // Draws the current state through a renderer that lives only for this call. The step that
    // produces the frame also moves time on, so a state that lasts only briefly must be shot soon
    // after it is reached.
    void Shoot(const std::string& what) {
        Engine::Canvas::ForceUpdateCanvases();
        auto renderer = Engine::SdlRenderer::CreateSoftware(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_NE(renderer, nullptr);
        Engine::RenderSystem& render = Engine::RenderSystem::Current();
        render.SetRenderer(renderer.get());
        engine.Step();
        std::filesystem::create_directories("screenshots");
        // For example screenshots/vpn_notch_warning.png, relative to the working directory. The
        // profile in the name keeps the runs from overwriting each other.
        const auto path = std::filesystem::path("screenshots") / (std::string("vpn_") + GetParam() + "_" + what + ".png");
        EXPECT_TRUE(renderer->SavePng(path)) << path;
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(renderer->ReadPixels(rgba));
        std::set<std::uint32_t> colours;
        // Looks at every seventh pixel, 28 bytes apart, and packs its first three bytes into one
        // number; the fourth is left out. Testing i + 3 against the size keeps the reads inside
        // the buffer and also copes with an empty one.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
            colours.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
        // A frame with nothing but one fill would give a single colour.
        EXPECT_GT(colours.size(), 8u) << path << " looks blank";
        render.SetRenderer(nullptr);
    }

    // The buttons of the dialog on screen.
    static std::vector<const Engine::Button*> DialogButtons() {
        std::vector<const Engine::Button*> buttons;
        // rfind with position 0 matches only at the start of the path, so the buttons of the game
        // and of the overlay are left out.
        for (const Engine::Button* b : Engine::FindObjectsOfType<Engine::Button>())
            if (UiProbe::PathOf(b->gameObject()).rfind("NativeDialogs/", 0) == 0) buttons.push_back(b);
        return buttons;
    }

    // Each button is compared with those before it in rects, so every pair is checked once. The
    // count is checked too, since with no buttons at all the loop would find nothing to complain
    // about.
    void ExpectButtonsReachable(std::size_t expected) {
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Rect safe = Engine::Screen::SafeArea();
        const auto buttons = DialogButtons();
        EXPECT_EQ(buttons.size(), expected);
        std::vector<Engine::Rect> rects;
        for (const Engine::Button* b : buttons) {
            const Engine::Rect r =
                UiProbe::ScreenRect(static_cast<const Engine::RectTransform&>(b->gameObject().transform()));
            SCOPED_TRACE(UiProbe::PathOf(b->gameObject()));
            EXPECT_GE(r.XMin(), safe.XMin() - Tolerance);
            EXPECT_GE(r.YMin(), safe.YMin() - Tolerance);
            EXPECT_LE(r.XMax(), safe.XMax() + Tolerance);
            EXPECT_LE(r.YMax(), safe.YMax() + Tolerance);
            EXPECT_GT(r.width, 200.0f);
            // The topmost graphic may be the button's own label rather than its background, so
            // being part of the button is enough.
            const Engine::Graphic* top = UiProbe::TopmostAt(r.Center());
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(UiProbe::IsPartOf(top->gameObject(), b->gameObject()))
                << "drawn over the button: " << UiProbe::PathOf(top->gameObject());
            for (const Engine::Rect& other : rects) {
                // Both sides must exceed the tolerance: two stacked buttons that touch share their
                // whole width but no height, and that is no overlap.
                const Engine::Rect common = Engine::Rect::Intersect(r, other);
                EXPECT_FALSE(common.width > Tolerance && common.height > Tolerance) << "buttons overlap";
            }
            rects.push_back(r);
        }
    }

    // What the player would touch at the game's button belongs to the overlay.
    void ExpectGameCoveredByOverlay() {
        const Engine::Graphic* top = UiProbe::TopmostAt(Centre(*playButton));
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(UiProbe::IsPartOf(top->gameObject(), *Panel().Panel()))
            << "the frame draws " << UiProbe::PathOf(top->gameObject()) << " over the game";
        // The tap area must reach the edges of the whole screen, not just of the safe area. On a
        // screen 1080 wide its right edge must lie at 1079.5 or beyond.
        const Engine::Rect r = UiProbe::ScreenRect(static_cast<const Engine::RectTransform&>(
            Panel().TapButton()->gameObject().transform()));
        EXPECT_LE(r.XMin(), Tolerance);
        EXPECT_LE(r.YMin(), Tolerance);
        EXPECT_GE(r.XMax(), static_cast<float>(Engine::Screen::Width()) - Tolerance);
        EXPECT_GE(r.YMax(), static_cast<float>(Engine::Screen::Height()) - Tolerance);
    }
};

TEST_P(VpnCheckerScreenshotTest, TheWarningTheAccountPopupAndTheOverlayAreDrawnWithReachableButtons) {
    interfaces.push_back(UpInterface("tun0", "10.8.0.2"));
    StartCheck();
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::_MSG_TEXT));
    // Gives the overlay time to fade in, so that the picture shows it in full.
    engine.StepSeconds(0.6);
    ASSERT_TRUE(PanelShown());
    ExpectButtonsReachable(1);
    Shoot("warning");

    // The tunnel closed, the platform still refuses the account.
    interfaces.pop_back();
    // Scripted before Ok is pressed, because the new request follows that press.
    server.ScriptBody("GET", "/get/sanityCheck", R"({"isValidUser":false})");
    Dialogs().Press(0);
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::MessageAccountNotValid()));
    engine.StepSeconds(0.2);
    ExpectButtonsReachable(2);
    Shoot("account");

    // Between "Contact support" and the popup's return only the overlay is up.
    Dialogs().Press(0);
    engine.Step();
    ASSERT_EQ(OnScreen(), "");
    ExpectGameCoveredByOverlay();
    Shoot("panel");
}

// Each name must be known to DeviceProfiles::Find.
INSTANTIATE_TEST_SUITE_P(Profiles, VpnCheckerScreenshotTest, ::testing::Values("phone", "notch"));

}  // namespace
