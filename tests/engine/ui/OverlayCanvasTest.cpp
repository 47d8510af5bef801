/*
 * Sets up two canvases through one helper on a 540 by 1200 screen, one scaled by width and taking
 * the pointer, the other scaled by height, drawn in camera mode and deaf to the pointer, then
 * checks scale, size and raycaster of both.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

// The screens' canvas: laid out in the reference resolution, scaled to the screen, in front of
// the pointer unless asked otherwise.
TEST(OverlayCanvas, CoversTheScreenInReferenceUnitsAndTakesThePointerWhenAsked) {
    UiTesting::UiScene ui(540, 1200);
    Engine::GameObject& screens = ui.engine.Scene().CreateObjectWith<Engine::RectTransform>("Screens");
    Engine::Canvas& canvas = Engine::AddOverlayCanvas(screens, {.sortingOrder = 7});
    Engine::GameObject& hints = ui.engine.Scene().CreateObjectWith<Engine::RectTransform>("Hints");
    // A match of 1 scales by height alone: 1200 / 1920 = 0.625, whatever the width is.
    Engine::Canvas& camera = Engine::AddOverlayCanvas(
        hints, {.matchWidthOrHeight = 1.0f, .receivesPointer = false, .renderMode = Engine::CanvasRenderMode::ScreenSpaceCamera});
    // Lays both canvases out, which the scale factors and rectangles read below depend on.
    Engine::Canvas::ForceUpdateCanvases();

    EXPECT_EQ(canvas.RenderMode(), Engine::CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas.SortingOrder(), 7);
    // 540 / 1080 gives 0.5, and 1200 pixels of height divided by 0.5 make the rectangle 2400 units
    // tall.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f) << "the width of 1080 fits 540 pixels";
    EXPECT_FLOAT_EQ(canvas.GetRectTransform()->GetRect().width, 1080.0f);
    EXPECT_FLOAT_EQ(canvas.GetRectTransform()->GetRect().height, 2400.0f);
    EXPECT_NE(screens.GetComponent<Engine::GraphicRaycaster>(), nullptr);

    EXPECT_EQ(camera.RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(camera.ScaleFactor(), 1200.0f / 1920.0f) << "the height of 1920 fits 1200 pixels";
    EXPECT_FLOAT_EQ(camera.GetRectTransform()->GetRect().height, 1920.0f);
    EXPECT_EQ(hints.GetComponent<Engine::GraphicRaycaster>(), nullptr);
}

}  // namespace
