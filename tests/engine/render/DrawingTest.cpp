/*
 * Draws small scenes with the software renderer and checks single pixels, so the way from scene
 * objects through the camera and render system to the backend is tested as a whole. The fixture
 * builds the renderer and camera, a test adds its objects, and a harness step draws the frame. A
 * PixelProbe copies the pixels when it is made, so it has to come after that step. With the camera
 * over the origin, world (x, y) falls on pixel (50 + 10x, 100 + 10y).
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Engine;

const Color Background = Color::FromRgba8(20, 30, 90);
const Color Red{1, 0, 0};
const Color Green{0, 1, 0};
const Color Blue{0, 0, 1};
const Color Yellow{1, 1, 0};

// A 100x200 screen; the camera shows 10 x 20 world units, so one unit is 10 pixels and the
// world origin is at pixel (50, 100).
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Matches the renderer's size, so screen and target pixels coincide.
        Screen::SetResolution(100, 200);
        renderer_ = SdlRenderer::CreateSoftware(100, 200);
        ASSERT_TRUE(renderer_);
        RenderSystem::Current().SetRenderer(renderer_.get());
        auto& cameraObject = harness_.Scene().CreateObject("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Camera>();
        // Half the visible height: 20 units over 200 pixels gives 10 pixels a unit, and the 1:2
        // aspect makes the width 10 units.
        camera_->SetOrthographicSize(10);
        camera_->SetBackgroundColor(Background);
    }

    // The sprites passed with a scale other than 1 are one unit across, so scale is their side in
    // world units. The reference returned stays owned by the scene.
    SpriteRenderer& AddSprite(const char* name, std::shared_ptr<Sprite> sprite, Vector3 position, float scale,
                              Color color, int order = 0) {
        auto& object = harness_.Scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale({scale, scale, 1});
        auto& sr = object.AddComponent<SpriteRenderer>();
        sr.SetSprite(std::move(sprite));
        sr.SetColor(color);
        sr.SetSortingOrder(order);
        return sr;
    }

    Testing::EngineHarness harness_;
    std::unique_ptr<SdlRenderer> renderer_;
    Camera* camera_ = nullptr;
};

TEST_F(DrawingTest, DrawsSpritesAndALineThroughTheCameraIntoTheSoftwareRenderer) {
    // A 2-unit red square centred at (-2.5, 5): pixels 15..35 x 140..160.
    AddSprite("Square", ProceduralSprites::White(), {-2.5f, 5, 0}, 2, Red);
    // A green disc 4 units across centred at (2, -3): pixel (70, 70), radius 20.
    AddSprite("Disc", ProceduralSprites::Circle(64), {2, -3, 0}, 4, Green);
    // Overlapping squares: the blue one has the higher sorting order, though made first.
    AddSprite("Over", ProceduralSprites::White(), {-3, -3, 0}, 2, Blue, 1);
    // Over covers pixels 10..30 and Under 20..40 across, both 60..80 up, so they share 20..30.
    // Making Under last shows that sorting order wins over creation order.
    AddSprite("Under", ProceduralSprites::White(), {-2, -3, 0}, 2, Yellow, 0);
    auto& lineObject = harness_.Scene().CreateObject("Line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    const Vector3 points[] = {{-4, -8, 0}, {4, -8, 0}};
    line.SetPositions(points);
    // 0.6 units is 6 pixels, so the line fills about 17..23 around y = 20, from x = 10 to 90.
    line.SetWidth(0.6f);
    line.SetColor(Color::White());

    harness_.Step();
    Testing::PixelProbe px(*renderer_);

    // Two points inside the square, one of them near its corner, then one just past its left edge
    // and one just past its top.
    EXPECT_TRUE(px.Near(25, 150, Red));
    EXPECT_TRUE(px.Near(17, 142, Red));
    EXPECT_TRUE(px.Near(12, 150, Background));
    EXPECT_TRUE(px.Near(25, 163, Background));

    EXPECT_TRUE(px.Near(70, 70, Green));
    EXPECT_TRUE(px.Near(70, 87, Green));
    // 18 pixels off the centre both ways is about 25 away, beyond the radius of 20, yet still
    // inside the quad, which reaches 90.
    EXPECT_TRUE(px.Near(88, 88, Background)) << "outside the disc, inside its square";

    // x = 22 lies in the overlap, while x = 38 is covered by the yellow square alone.
    EXPECT_TRUE(px.Near(22, 70, Blue)) << "the higher sorting order is drawn on top";
    EXPECT_TRUE(px.Near(38, 70, Yellow));

    EXPECT_TRUE(px.Near(50, 20, Color::White()));
    EXPECT_TRUE(px.Near(14, 20, Color::White()));
    EXPECT_TRUE(px.Near(50, 26, Background));
    EXPECT_TRUE(px.Near(5, 20, Background)) << "the line ends at x = -4";
}

TEST_F(DrawingTest, MovingTheCameraShiftsTheWorldAndRotationTurnsSprites) {
    camera_->transform().SetPosition({2, 0, -10});  // the world moves 20 px left
    auto& sr = AddSprite("Bar", ProceduralSprites::White(), {2, 0, 0}, 1, Red);
    sr.transform().SetLocalScale({8, 1, 1});
    // The bar should then cover pixels 45..55 by 60..140. Without the turn, (62, 100) would be red
    // and (50, 135) background.
    sr.transform().SetLocalRotation(90);  // now 1 unit wide, 8 high, at the screen centre

    harness_.Step();
    Testing::PixelProbe px(*renderer_);
    EXPECT_TRUE(px.Near(50, 100, Red));
    EXPECT_TRUE(px.Near(50, 135, Red));
    EXPECT_TRUE(px.Near(62, 100, Background));
    EXPECT_TRUE(px.Near(50, 145, Background));
}

TEST_F(DrawingTest, InactiveDisabledAndCulledRenderersAreNotDrawn) {
    auto& hidden = AddSprite("Hidden", ProceduralSprites::White(), {0, 0, 0}, 2, Red);
    hidden.gameObject().SetActive(false);
    auto& disabled = AddSprite("Disabled", ProceduralSprites::White(), {0, 5, 0}, 2, Red);
    disabled.SetEnabled(false);
    // The view spans -5..5 by -10..10, so this one lies wholly outside it.
    AddSprite("Far", ProceduralSprites::White(), {50, 50, 0}, 2, Red);
    auto& masked = AddSprite("Masked", ProceduralSprites::White(), {0, -5, 0}, 2, Red);
    masked.gameObject().SetLayer(5);
    // Clears bit 5 and leaves the other layers visible.
    camera_->SetCullingMask(~(1u << 5));

    harness_.Step();
    Testing::PixelProbe px(*renderer_);
    EXPECT_TRUE(px.Near(50, 100, Background));
    EXPECT_TRUE(px.Near(50, 150, Background));
    EXPECT_TRUE(px.Near(50, 50, Background));
    // The pixels could not tell a skipped sprite from one drawn off the screen; the batch count
    // can.
    EXPECT_EQ(renderer_->Stats().batches, 0) << "nothing reached the backend";
}

TEST_F(DrawingTest, TiledSpriteRepeatsFromItsPivotAndCutsTheLastTile) {
    // A texture half red, half green, one unit per tile; a 3.5-unit bar from x = -2 rightward.
    auto texture = Texture2D::Create(64, 8, Red);
    for (int y = 0; y < 8; ++y)
        for (int x = 32; x < 64; ++x) texture->SetPixel(x, y, Green);
    // Point sampling takes one texel per pixel, so red and green do not mix where the halves meet.
    texture->SetFilter(FilterMode::Point);
    // At 64 texels per unit the texture is one unit wide. The pivot at its lower left makes the
    // bar grow right and up from (-2, 0), over pixels 30..65 by 100..110.
    auto sprite = Sprite::Create(texture, {0.0f, 0.0f}, 64.0f);
    auto& sr = AddSprite("Tiles", sprite, {-2, 0, 0}, 1, Color::White());
    sr.SetDrawMode(SpriteDrawMode::Tiled);
    sr.SetSize({3.5f, 1.0f});

    harness_.Step();
    Testing::PixelProbe px(*renderer_);
    // Tiles start at pixel 30 and are 10 px wide: red 30..35, green 35..40, red 40..45, ...
    for (int x : {32, 42, 52, 62}) EXPECT_TRUE(px.Near(x, 105, Red)) << x;
    // There is no green in the fourth tile, since the bar is cut at 65 after that tile's red half.
    for (int x : {37, 47, 57}) EXPECT_TRUE(px.Near(x, 105, Green)) << x;
    EXPECT_TRUE(px.Near(67, 105, Background)) << "3.5 tiles end at pixel 65";
}

TEST_F(DrawingTest, FrameCostOfUnchangedSpritesAllocatesNoNewTextures) {
    // Five rows of ten: i = 23 gives x = 3 - 4.5 = -1.5 and y = 2, so all of them are in view.
    for (int i = 0; i < 50; ++i)
        AddSprite("Ball", ProceduralSprites::Circle(32), {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10), 0},
                  0.5f, Red);
    harness_.Step();
    // The sprites share one circle texture, so 50 of them cost a single upload.
    EXPECT_EQ(renderer_->Stats().uploads, 1);
    EXPECT_EQ(renderer_->Stats().batches, 1) << "one texture, one batch";
    harness_.Step();
    // The counters cover one frame; a running total would still be 1 here.
    EXPECT_EQ(renderer_->Stats().uploads, 0) << "uploaded once, then reused";
    // Two triangles to a quad: 50 * 2 = 100.
    EXPECT_EQ(renderer_->Stats().triangles, 100);
}

}  // namespace
