/*
 * Renders whole frames of UI and sprites into a 200 by 200 software surface and checks single
 * pixels, so that layout, clipping, alpha and draw order are tested together as they reach the
 * screen. The fixture installs its renderer in the current render system; each test builds a
 * scene, calls Frame once the scene is ready and then samples through At. Pixels are a copy taken
 * by Frame, so a change to the scene shows only after another call. Sample points are chosen where
 * exactly the competing items overlap, or where one of them must be absent.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::Color;

// Alpha is left out, as the tests compare only what is visible.
struct Rgb {
    int r, g, b;
};

// Draws UI into SDL's software renderer (no display needed) and reads pixels back.
class UiDrawTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    UiDrawTest() : ui(kSize, kSize), renderer(Engine::SdlRenderer::CreateSoftware(kSize, kSize)) {
        // The render system gets a plain pointer while the fixture keeps ownership. Creation may
        // yield null, which is why each test asserts the renderer before drawing.
        Engine::RenderSystem::Current().SetRenderer(renderer.get());
    }

    // Steps the engine, flushes the queued drawing and only then reads back; reading before the
    // flush could miss commands that are still batched. ASSERT_TRUE needs a function returning
    // void and leaves only this one when it fails.
    void Frame() {
        ui.engine.Step();
        renderer->Flush();
        ASSERT_TRUE(renderer->ReadPixels(pixels));
    }
    // y counts from the bottom, as the screen does.
    Rgb At(int x, int y) const {
        // The buffer starts with the top row and has four bytes per pixel, so y is flipped: (0, 0)
        // is in row 199 and starts at byte 199 * 200 * 4 = 159200.
        const std::size_t i = (static_cast<std::size_t>(kSize - 1 - y) * kSize + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // The main camera, 100 pixels per world unit, over black.
    Engine::Camera& MainCamera() {
        Engine::GameObject& cameraObject = ui.engine.Scene().CreateObject("camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        // Half the visible height is 1 unit, so 2 units cover the 200 pixels.
        camera.SetOrthographicSize(1.0f);
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }
    // The tolerance of 6 out of 255 absorbs rounding in blending and still tells the test colours
    // apart.
    static void ExpectColor(Rgb actual, Rgb expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 6) << what;
        EXPECT_NEAR(actual.g, expected.g, 6) << what;
        EXPECT_NEAR(actual.b, expected.b, 6) << what;
    }

    UiTesting::UiScene ui;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    std::vector<std::uint8_t> pixels;
};

TEST_F(UiDrawTest, DrawsImagesInSiblingOrderCanvasesInSortingOrderWithGroupAlpha) {
    ASSERT_TRUE(renderer);
    // Order -1 puts this canvas beneath the fixture's own, which has order 0 and takes the images
    // added with a null parent.
    Engine::Canvas& back = ui.MakeCanvas("back", -1);
    ui.AddImage("backdrop", &back.transform(), {0, 0, 200, 200}).SetColor(Color(1, 1, 0));
    ui.AddImage("red", nullptr, {10, 10, 50, 50}).SetColor(Color(1, 0, 0));
    ui.AddImage("blue", nullptr, {40, 40, 50, 50}).SetColor(Color(0, 0, 1));
    Engine::Image& green = ui.AddImage("green", nullptr, {120, 10, 40, 40});
    green.SetColor(Color(0, 1, 0));
    // The image itself is opaque; the half transparency has to come from the group.
    green.gameObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Frame();
    ExpectColor(At(20, 20), {255, 0, 0}, "red");
    // Red covers 10 to 60 and blue 40 to 90 on both axes, so (50, 50) lies in both and shows which
    // is drawn last.
    ExpectColor(At(50, 50), {0, 0, 255}, "blue, a later sibling, over red");
    // Half of yellow's red remains, 255 / 2 = 127, while green is full in both layers and stays at
    // 255.
    ExpectColor(At(140, 30), {127, 255, 0}, "half green over the yellow backdrop of the lower canvas");
    ExpectColor(At(100, 150), {255, 255, 0}, "backdrop");
}

TEST_F(UiDrawTest, RadialFillAndMaskClipTheImage) {
    ASSERT_TRUE(renderer);
    // The dial covers 100 to 180 on both axes, so its centre is (140, 140) and the three samples
    // below fall into three different quarters.
    Engine::Image& dial = ui.AddImage("dial", nullptr, {100, 100, 80, 80});
    dial.SetType(Engine::ImageType::Filled);
    dial.SetFillMethod(Engine::ImageFillMethod::Radial360);
    dial.SetFillOrigin(2);  // top
    dial.SetFillAmount(0.25f);
    Engine::RectTransform& mask = ui.Rect("mask", nullptr, {10, 10, 40, 40});
    mask.gameObject().AddComponent<Engine::RectMask2D>();
    // Placed in the mask's space, the image covers -10 to 90 on the screen, well past the mask's
    // 10 to 50. The dark samples at (5, 30) and (30, 55) are thus inside the image and cut off by
    // the mask alone.
    ui.AddImage("clipped", &mask, {-20, -20, 100, 100}).SetColor(Color(1, 0, 1));
    Frame();
    // A quarter clockwise from the top is the upper-right quarter.
    ExpectColor(At(160, 160), {255, 255, 255}, "upper right");
    ExpectColor(At(120, 160), {0, 0, 0}, "upper left");
    ExpectColor(At(160, 120), {0, 0, 0}, "lower right");
    ExpectColor(At(30, 30), {255, 0, 255}, "inside the mask");
    ExpectColor(At(5, 30), {0, 0, 0}, "outside the mask");
    ExpectColor(At(30, 55), {0, 0, 0}, "outside the mask, above");
}

TEST_F(UiDrawTest, DrawsTextInsideItsRectangle) {
    ASSERT_TRUE(renderer);
    Engine::Text& text = ui.Rect("label", nullptr, {20, 100, 160, 60}).gameObject().AddComponent<Engine::Text>();
    text.SetText("WWW");
    text.SetFontSize(40);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    Frame();
    int inside = 0, outside = 0;
    // Scans every pixel and counts the bright ones on either side of the label's rectangle, which
    // avoids relying on glyph shapes.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool lit = At(x, y).r > 128;
            const bool in = x >= 20 && x < 180 && y >= 100 && y < 160;
            (in ? inside : outside) += lit ? 1 : 0;
        }
    // The lower bound rules out a few stray pixels passing for text; a single lit pixel outside
    // the rectangle fails the test.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawTest, WorldSpaceCanvasesDrawAmongSpritesBySortingOrder) {
    ASSERT_TRUE(renderer);
    MainCamera();

    auto sprite = [&](const char* name, Engine::Vector3 at, int order, Color color) {
        Engine::GameObject& go = ui.engine.Scene().CreateObject(name);
        go.transform().SetPosition(at);
        auto& r = go.AddComponent<Engine::SpriteRenderer>();
        r.SetSprite(Engine::ProceduralSprites::White());
        r.SetSortingOrder(order);
        r.SetColor(color);
    };
    sprite("under", {-0.25f, 0.0f, 0.0f}, 0, Color(1, 0, 0));
    sprite("over", {0.25f, 0.0f, 0.0f}, 2, Color(0, 0, 1));

    Engine::Canvas& world = ui.MakeCanvas("world canvas", 1);
    // Leaving screen space comes first: the rectangle is then sized by hand instead of following
    // the screen.
    world.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    auto& rect = static_cast<Engine::RectTransform&>(world.transform());
    rect.SetSizeDelta({100.0f, 100.0f});
    // 100 canvas units at 0.01 make one world unit, or 100 pixels, so the canvas spans 50 to 150
    // on both axes.
    rect.SetLocalScale({0.01f, 0.01f, 1.0f});
    rect.SetPosition({0.0f, 0.0f, 0.0f});
    ui.AddImage("panel", &world.transform(), {0, 0, 100, 100}).SetColor(Color(0, 1, 0));
    Frame();
    // The sprites are centred at x 75 and 125. Pixel 35 is left of the canvas, while 60 and 140
    // are within it, so there the orders 0, 1 and 2 decide.
    ExpectColor(At(35, 100), {255, 0, 0}, "the lower sprite alone");
    ExpectColor(At(60, 100), {0, 255, 0}, "the canvas over the lower sprite");
    ExpectColor(At(140, 100), {0, 0, 255}, "the higher sprite over the canvas");
}

// The camera canvas covers the screen in pixels, sits among its camera's sprites by sorting
// order, and every overlay draws over it; a second camera does not draw it again.
TEST_F(UiDrawTest, CameraCanvasesDrawAmongTheirCamerasSpritesBeneathEveryOverlay) {
    ASSERT_TRUE(renderer);
    Engine::Camera& camera = MainCamera();
    Engine::GameObject& secondObject = ui.engine.Scene().CreateObject("second camera");
    auto& second = secondObject.AddComponent<Engine::Camera>();
    // The higher depth makes this camera draw after the main one, so anything it draws lands on
    // top.
    second.SetDepth(1.0f);
    // Clearing would wipe the first camera's picture and with it the evidence the samples look
    // for.
    second.SetClearFlags(Engine::CameraClearFlags::Nothing);
    second.SetCullingMask(1u << 0);  // the canvas's layer, none of the sprites'

    auto sprite = [&](const char* name, Engine::Vector3 at, int order, Color color) {
        Engine::GameObject& go = ui.engine.Scene().CreateObject(name);
        // Layer 1 is outside the second camera's mask, so the sprites come from the main camera
        // alone.
        go.SetLayer(1);
        go.transform().SetPosition(at);
        go.transform().SetLocalScale({0.5f, 2.0f, 1.0f});
        auto& r = go.AddComponent<Engine::SpriteRenderer>();
        r.SetSprite(Engine::ProceduralSprites::White());
        r.SetSortingOrder(order);
        r.SetColor(color);
    };
    // Orders 8 and 10 leave room for the camera canvas at 9 between the two sprites.
    sprite("under", {-0.5f, 0.0f, 0.0f}, 8, Color(1, 0, 0));
    sprite("over", {0.5f, 0.0f, 0.0f}, 10, Color(0, 0, 1));

    Engine::Canvas& hints = ui.MakeCanvas("camera canvas", 9);
    hints.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    hints.SetWorldCamera(&camera);
    // The canvas was laid out while still in its first mode; this lays it out again for the camera
    // before the panel is added.
    Engine::Canvas::ForceUpdateCanvases();
    ui.AddImage("panel", &hints.transform(), {0, 80, 200, 40}).SetColor(Color(0, 1, 0));
    // A null parent means the fixture's overlay canvas. Its order 0 is below the panel's 9, yet it
    // must win, as overlays are not ranked against camera canvases by sorting order.
    ui.AddImage("overlay", nullptr, {90, 0, 20, 200}).SetColor(Color(1, 1, 1));
    Frame();
    ExpectColor(At(50, 100), {0, 255, 0}, "the panel over the lower sprite");
    ExpectColor(At(150, 100), {0, 0, 255}, "the higher sprite over the panel");
    ExpectColor(At(100, 100), {255, 255, 255}, "an overlay of a lower sorting order over the panel");
    // The panel covers y 80 to 120, so y 40 and y 160 show the sprites without it.
    ExpectColor(At(50, 40), {255, 0, 0}, "the lower sprite outside the panel");
    ExpectColor(At(150, 160), {0, 0, 255}, "the higher sprite outside the panel");

    // The second camera, which draws after the first and clears nothing, sees the canvas's
    // layer: the frame above shows that it left the canvas to its own camera.
    hints.SetWorldCamera(&second);
    Frame();
    // The blue sprite has order 10 against the canvas's 9 but loses here: sorting order ranks
    // things within one camera, and the later camera paints over the earlier one.
    ExpectColor(At(150, 100), {0, 255, 0}, "drawn by the second camera, after the first one's sprites");
}

}  // namespace
