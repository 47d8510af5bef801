/*
 * Checks how a canvas turns the screen size into a scale factor and what that factor does to the
 * elements on it. The first test calls the scaler's calculation directly with made-up screens, so
 * no frame has to run. The second takes the longer path: a device profile sets the screen, a frame
 * step resizes the canvas, and the corners of two anchored elements are read back in pixels. The
 * last one leaves the scaler out and resizes the screen between two steps. The screen is set
 * through static calls, and a canvas picks the new size up at the next step.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::CanvasScaleMode;
using Engine::CanvasScaler;
using Engine::CanvasScreenMatchMode;
using Engine::Vector2;

// In the scaled rows the factor comes from two ratios, screen width / 1080 and height / 1920. For
// the tablet they are 1.422 and 1.067: weight 0 takes the first, weight 1 the second, Expand the
// smaller and Shrink the larger. Halfway is a geometric mean: the tall phone has ratios 1 and
// 1.21875, whose product has the square root 1.10397, where a plain average would give 1.109. A
// zero-size screen must give 1, since ratios of 0 have no logarithm.
TEST(CanvasScaler, ScaleFactorFollowsTheModeAndTheMatch) {
    struct Case {
        const char* name;
        CanvasScaleMode mode;
        CanvasScreenMatchMode match;
        float weight;
        Vector2 screen;
        float expected;
    };
    constexpr auto kFixed = CanvasScaleMode::ConstantPixelSize;
    constexpr auto kScaled = CanvasScaleMode::ScaleWithScreenSize;
    constexpr auto kMatch = CanvasScreenMatchMode::MatchWidthOrHeight;
    const Case cases[] = {
        {"constant pixel size", kFixed, kMatch, 0, {1536, 2048}, 2.0f},
        {"reference screen", kScaled, kMatch, 0.3f, {1080, 1920}, 1.0f},
        {"tablet by width", kScaled, kMatch, 0, {1536, 2048}, 1536.0f / 1080.0f},
        {"tablet by height", kScaled, kMatch, 1, {1536, 2048}, 2048.0f / 1920.0f},
        {"tall phone halfway, in log space", kScaled, kMatch, 0.5f, {1080, 2340}, 1.103970f},
        {"match beyond 1 is clamped", kScaled, kMatch, 3, {1536, 2048}, 2048.0f / 1920.0f},
        {"expand fits the reference", kScaled, CanvasScreenMatchMode::Expand, 0, {1536, 2048}, 2048.0f / 1920.0f},
        {"shrink covers the screen", kScaled, CanvasScreenMatchMode::Shrink, 0, {1536, 2048}, 1536.0f / 1080.0f},
        {"zero-size screen", kScaled, kMatch, 0, {0, 0}, 1.0f},
    };
    Testing::EngineHarness engine;
    auto& scaler = engine.Scene().CreateObject("s").AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.SetUiScaleMode(c.mode);
        // Written for the scaled rows too, to show that it stays out of their result: the
        // reference screen must give 1, not 2.
        scaler.SetScaleFactor(2.0f);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetScreenMatchMode(c.match);
        scaler.SetMatchWidthOrHeight(c.weight);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.name;
    }
}

// An element anchored at the canvas's top-right corner and one at the bottom centre, on the
// reference phone and on a tablet, matching the reference width or height.
TEST(CanvasScaler, PlacesAnchoredElementsOnTwoDeviceProfiles) {
    // The canvas size is in canvas units, the screen size divided by the scale; the corners are in
    // screen pixels, lower-left then upper-right.
    struct Case {
        const char* profile;
        float match;
        float scale;
        Vector2 canvasSize;
        Vector2 cornerMin, cornerMax;
        Vector2 bottomMin, bottomMax;
    };
    const float sw = 1536.0f / 1080.0f, sh = 2048.0f / 1920.0f;
    // On the phone the corner element ends at 1080 - 40 = 1040 and starts 200 further left, at
    // 840. On the tablet the same offsets are multiplied by the scale and measured from 1536 and
    // 2048.
    const Case cases[] = {
        {"phone", 0, 1, {1080, 1920}, {840, 1760}, {1040, 1860}, {390, 100}, {690, 180}},
        {"phone", 1, 1, {1080, 1920}, {840, 1760}, {1040, 1860}, {390, 100}, {690, 180}},
        {"tablet", 0, sw, {1080, 1440}, {1536 - 240 * sw, 2048 - 160 * sw}, {1536 - 40 * sw, 2048 - 60 * sw},
         {768 - 150 * sw, 100 * sw}, {768 + 150 * sw, 180 * sw}},
        {"tablet", 1, sh, {1440, 1920}, {1536 - 240 * sh, 2048 - 160 * sh}, {1536 - 40 * sh, 2048 - 60 * sh},
         {768 - 150 * sh, 100 * sh}, {768 + 150 * sh, 180 * sh}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " match " + std::to_string(c.match));
        UiTesting::UiScene ui;
        // Comes after the scene is built, so that the profile's screen size is the one in force at
        // the step below.
        Engine::Screen::ApplyProfile(*Engine::DeviceProfiles::Find(c.profile));
        auto& scaler = ui.canvas->gameObject().AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(c.match);

        auto& root = static_cast<Engine::RectTransform&>(ui.canvas->transform());
        Engine::RectTransform& corner = ui.Rect("corner", &root, {});
        corner.SetAnchors({1, 1}, {1, 1});
        corner.SetPivot({1, 1});
        corner.SetAnchoredPosition({-40, -60});
        corner.SetSizeDelta({200, 100});
        Engine::RectTransform& bottom = ui.Rect("bottom", &root, {});
        bottom.SetAnchors({0.5f, 0}, {0.5f, 0});
        bottom.SetPivot({0.5f, 0});
        bottom.SetAnchoredPosition({0, 100});
        bottom.SetSizeDelta({300, 80});

        ui.engine.Step();  // the frame places the canvas for the screen

        EXPECT_NEAR(root.SizeDelta().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(root.SizeDelta().y, c.canvasSize.y, 0.01f);
        const auto cc = corner.GetWorldCorners();
        EXPECT_NEAR(cc[0].x, c.cornerMin.x, 0.01f);
        EXPECT_NEAR(cc[0].y, c.cornerMin.y, 0.01f);
        EXPECT_NEAR(cc[2].x, c.cornerMax.x, 0.01f);
        EXPECT_NEAR(cc[2].y, c.cornerMax.y, 0.01f);
        const auto bc = bottom.GetWorldCorners();
        EXPECT_NEAR(bc[0].x, c.bottomMin.x, 0.01f);
        EXPECT_NEAR(bc[0].y, c.bottomMin.y, 0.01f);
        EXPECT_NEAR(bc[2].x, c.bottomMax.x, 0.01f);
        EXPECT_NEAR(bc[2].y, c.bottomMax.y, 0.01f);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-4f);
    }
}

TEST(CanvasScaler, ACanvasFollowsAScreenResize) {
    UiTesting::UiScene ui(1000, 2000);
    auto& root = static_cast<Engine::RectTransform&>(ui.canvas->transform());
    Engine::RectTransform& full = ui.Rect("full", &root, {});
    full.Stretch();
    // Without a scaler one canvas unit is one pixel, so the stretched element has the size of the
    // screen.
    ui.engine.Step();
    EXPECT_EQ(full.GetRect().Size(), (Vector2{1000, 2000}));
    Engine::Screen::SetResolution(600, 800);
    ui.engine.Step();
    EXPECT_EQ(full.GetRect().Size(), (Vector2{600, 800}));
    EXPECT_EQ(full.GetWorldCorners()[2].XY(), (Vector2{600, 800}));
}

}  // namespace
