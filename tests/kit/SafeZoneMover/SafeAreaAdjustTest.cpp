/*
 * Checks how UI rectangles are moved clear of screen cut-outs and the banner. Each test first
 * describes a screen, then builds a scaled canvas for it, and last adds the component under test,
 * which reads the screen as it is added. Expected insets are given in screen pixels and converted
 * to canvas units before they are compared with the rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "kit/AdNetworksManager/BannerOverlay.h"
#include "kit/SafeZoneMover/SafeAreaAdjust.h"
#include "kit/SafeZoneMover/SafeZoneMover.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::SafeAreaAdjust;

// A canvas that scales from a 1080 x 1920 reference. The screen must be set up before this is
// built, because the forced update at the end gives the canvas its size at once, and components
// added under it afterwards rely on that size without a frame having run.
struct CanvasFixture {
    explicit CanvasFixture(Testing::EngineHarness& h) {
        Engine::GameObject& c = h.Scene().CreateObjectWith<Engine::RectTransform>("Canvas");
        c.AddComponent<Engine::Canvas>();
        auto& scaler = c.AddComponent<Engine::CanvasScaler>();
        scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080.0f, 1920.0f});
        canvas = static_cast<Engine::RectTransform*>(&c.transform());
        Engine::Canvas::ForceUpdateCanvases();
    }
    Engine::RectTransform* canvas = nullptr;
};

// The safe area's origin is the bottom left: the top edge comes down by the upper inset (an
// estimate on a tall screen that reports none), the bottom goes up by the lower inset or the
// banner, whichever is larger.
TEST(SafeAreaAdjust, TopEdgeComesDownByTheUpperInsetAndTheBottomGoesUpByTheLowerInsetOrTheBanner) {
    // Insets follow from the safe rectangle and the banner height, 50 * dpi / 160. In the first
    // case the top is 2400 - 2300 = 100, the lower inset is 0 and the banner 50 * 480 / 160 = 150,
    // so the banner wins. In the third the top is 2340 - (60 + 2190) = 90, and the lower inset of
    // 60 beats a banner of 50.
    const struct {
        const char* what;
        int width, height;
        Engine::Rect safe;
        float dpi;
        float top, bottom;  // screen pixels
    } cases[] = {
        {"upper inset only; the banner beats the lower", 1080, 2400, {0.0f, 0.0f, 1080.0f, 2300.0f}, 480.0f, 100.0f, 150.0f},
        {"no inset on a tall screen: the estimate", 1080, 2400, {0.0f, 0.0f, 1080.0f, 2400.0f}, 480.0f, 96.0f, 150.0f},
        {"both insets; the lower beats the banner", 1080, 2340, {0.0f, 60.0f, 1080.0f, 2190.0f}, 160.0f, 90.0f, 60.0f},
        {"no inset on a 16:9 screen", 1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f}, 160.0f, 0.0f, 50.0f},
    };
    for (const auto& c : cases) {
        Testing::EngineHarness h;
        Testing::KitState kit;
        Engine::Screen::SetResolution(c.width, c.height);
        Engine::Screen::SetSafeArea(c.safe);
        Engine::Screen::SetDpi(c.dpi);  // banner 50 dp
        CanvasFixture f(h);
        Engine::GameObject& o = h.Scene().CreateObjectWith<Engine::RectTransform>("Safe", f.canvas);
        auto& adjust = o.AddComponent<SafeAreaAdjust>();
        ASSERT_TRUE(adjust.IsSafeAreaApplied()) << c.what;
        // Canvas units per screen pixel. The top offset is compared as a negative number because
        // offsets grow upwards and the top edge moves down.
        const float v = f.canvas->GetRect().height / static_cast<float>(c.height);
        auto* rect = static_cast<Engine::RectTransform*>(&o.transform());
        EXPECT_NEAR(rect->OffsetMax().y, -c.top * v, 0.01f) << c.what;
        EXPECT_NEAR(rect->OffsetMin().y, c.bottom * v, 0.01f) << c.what;
    }
    // The screen is static state, so the last case's size and density would otherwise carry over
    // into later tests.
    Engine::Screen::Reset();
}

TEST(SafeAreaAdjust, EstimatedOffsetOnlyAboveSixteenByNineAndTopOffsetFixOnlyForModelFifteenOrLater) {
    Testing::EngineHarness h;
    Testing::KitState kit;
    Engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(SafeAreaAdjust::GetOffsetEstimated(), 0.0f);
    Engine::Screen::SetResolution(1080, 2400);
    EXPECT_FLOAT_EQ(SafeAreaAdjust::GetOffsetEstimated(), 96.0f);
    EXPECT_EQ(SafeAreaAdjust::GetFixedTopOffset(100.0f), 100.0f) << "a desktop model name is no number";
}

TEST(SafeAreaAdjust, TinyScreenRetriesEveryFrameUntilItIsLargeEnough) {
    Testing::EngineHarness h;
    Testing::KitState kit;
    Engine::Screen::SetResolution(50, 50);
    CanvasFixture f(h);
    Engine::GameObject& o = h.Scene().CreateObjectWith<Engine::RectTransform>("Safe", f.canvas);
    auto& adjust = o.AddComponent<SafeAreaAdjust>();
    // No amount of waiting helps while the screen stays at 50 x 50; the component has to keep
    // trying so that the later resize is picked up without being added again.
    h.StepFrames(3);
    EXPECT_FALSE(adjust.IsSafeAreaApplied());
    Engine::Screen::SetResolution(1080, 1920);
    h.StepFrames(2);
    EXPECT_TRUE(adjust.IsSafeAreaApplied());
}

TEST(SafeZoneMover, TopAnchoredElementMovesBelowTheNotchOnceAcrossItsThreeAlignments) {
    Testing::EngineHarness h;
    Testing::KitState kit;
    const Engine::DeviceProfile* notch = Engine::DeviceProfiles::Find("notch");
    Engine::Screen::ApplyProfile(*notch);
    CanvasFixture f(h);
    Engine::GameObject& o = h.Scene().CreateObjectWith<Engine::RectTransform>("Top", f.canvas);
    auto* rect = static_cast<Engine::RectTransform*>(&o.transform());
    // Both anchors sit on the top edge, so y = -50 means 50 units below it and a larger inset
    // makes y more negative.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -50.0f});
    auto& mover = o.AddComponent<OvKit::SafeZoneMover>();
    // Read before a frame runs: the first alignment has already moved the element when the
    // component is added.
    const float moved = rect->AnchoredPosition().y;
    EXPECT_NEAR(moved, -50.0f - mover.offsetTop(), 0.01f);
    EXPECT_GT(mover.offsetTop(), 0.0f);
    // Long enough for the later alignments to run. If one of them added the offset to the current
    // position instead of the original one, y would drop by another offsetTop.
    h.StepSeconds(3.5);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, moved);
}

}  // namespace
