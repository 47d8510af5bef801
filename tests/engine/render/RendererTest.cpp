/*
 * Tests drawing below the level of the scene: clips, sliced sprites, polylines, text and PNG
 * output on the software renderer, then the counting renderer, image loading, fonts and generated
 * shapes. The fixture opens a 100x100 black frame, and tests that read pixels call Flush before
 * making a PixelProbe, so that batched drawing has reached the target. Coordinates are in pixels
 * with y upward, matching the probe.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

const Color Red{1, 0, 0};
const Color Green{0, 1, 0};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = SdlRenderer::CreateSoftware(100, 100);
        ASSERT_TRUE(renderer_);
        // Drawing needs an open frame, and black gives the probes a known colour wherever nothing
        // was drawn.
        renderer_->BeginFrame(Color::Black());
    }
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(RendererTest, NestedClipsIntersectAndPoppingRestoresTheOuterOne) {
    renderer_->PushClip({10, 10, 20, 20});
    renderer_->FillRect({0, 0, 100, 100}, Red);
    // The outer clip spans 10..30 and this one 25..75, which leaves 25..30 both ways for the green
    // fill.
    renderer_->PushClip({25, 25, 50, 50});
    renderer_->FillRect({0, 0, 100, 100}, Green);
    renderer_->PopClip();
    // Lies outside the popped inner clip but inside the outer one, so it shows only if the outer
    // clip is back in force.
    renderer_->FillRect({10, 10, 5, 5}, Green);
    renderer_->PopClip();
    renderer_->FillRect({80, 80, 10, 10}, Red);
    renderer_->Flush();

    Testing::PixelProbe px(*renderer_);
    EXPECT_TRUE(px.Near(5, 5, Color::Black()));
    EXPECT_TRUE(px.Near(20, 15, Red));
    EXPECT_TRUE(px.Near(27, 27, Green)) << "inside both clips";
    // x = 35 is within 25..75 but past the outer clip's edge at 30. It would be green if the inner
    // clip replaced the outer one.
    EXPECT_TRUE(px.Near(35, 27, Color::Black())) << "inside the inner clip only";
    EXPECT_TRUE(px.Near(12, 12, Green)) << "drawn after the inner clip was popped";
    EXPECT_TRUE(px.Near(85, 85, Red)) << "no clip left";
    EXPECT_FALSE(renderer_->HasClip());
}

TEST_F(RendererTest, SlicedSpriteKeepsItsRoundedCornersWhenStretched) {
    auto sprite = ProceduralSprites::RoundedRect(32, 32, 12);
    // The target covers 10..90 by 10..40. The corners keep their 12-pixel radius and the parts
    // between them stretch.
    renderer_->DrawSpriteSliced(*sprite, {10, 10, 80, 30}, 1.0f, Affine2D::Identity(), Color::White());
    renderer_->Flush();
    Testing::PixelProbe px(*renderer_);
    // The corner's arc is centred at (22, 22), and this pixel is nearly 15 away from it, beyond
    // the radius of 12.
    EXPECT_TRUE(px.Near(11, 11, Color::Black())) << "corner cut by a 12-pixel radius";
    EXPECT_TRUE(px.Near(88, 38, Color::Black()));
    // Two 12-pixel corners leave a straight stretch at 22..28 on the left edge, and y = 25 is
    // within it.
    EXPECT_TRUE(px.Near(11, 25, Color::White())) << "left edge, not a stretched corner";
    EXPECT_TRUE(px.Near(50, 11, Color::White()));
    EXPECT_TRUE(px.Near(50, 25, Color::White()));
}

TEST_F(RendererTest, PolylineJoinsSegmentsWithoutGaps) {
    const Vector2 points[] = {{10, 50}, {50, 50}, {50, 90}};
    renderer_->DrawPolyline(points, 6.0f, Green);
    renderer_->Flush();
    Testing::PixelProbe px(*renderer_);
    EXPECT_TRUE(px.Near(30, 50, Green));
    EXPECT_TRUE(px.Near(50, 70, Green));
    // The first segment ends at x = 50 and the second starts at y = 50, so neither covers this
    // pixel; the join has to.
    EXPECT_TRUE(px.Near(51, 49, Green)) << "outer side of the corner";
    // 6 pixels above the centre line, where half the width is 3.
    EXPECT_TRUE(px.Near(30, 56, Color::Black()));
}

TEST_F(RendererTest, TextIsDrawnFromTheBaselineWithTheFontsMetrics) {
    Font& font = Fonts::Get(FontStyle::Bold, 40);
    ASSERT_TRUE(font.Valid()) << "the DejaVu fonts are installed by the deps script";
    const Glyph& h = font.GetGlyphBitmap(U'H');
    // The bitmap rectangle is relative to the baseline, with y as its lower edge, so a descender
    // makes it negative.
    EXPECT_NEAR(h.bitmap.y, 0.0f, 1.0f) << "H sits on the baseline";
    EXPECT_GT(h.bitmap.YMax(), 25.0f);
    EXPECT_LT(font.GetGlyphBitmap(U'g').bitmap.y, -4.0f) << "g reaches below it";
    const float advanceI = font.GetGlyph(U'I').advance;
    // Two advances plus the kerning of the pair, so leaving either out of the measurement would
    // show.
    EXPECT_FLOAT_EQ(font.MeasureWidth("II"), 2 * advanceI + font.Kerning(U'I', U'I'));
    EXPECT_EQ(font.MeasureWidth(""), 0.0f);

    renderer_->DrawText(font, "I", Vector2{20, 20}, Color::White());
    renderer_->Flush();
    Testing::PixelProbe px(*renderer_);
    int lit = 0;
    // Counts the bright columns 10 pixels above the baseline, adding 1 for each red value over
    // 200.
    for (int x = 20; x < 20 + static_cast<int>(advanceI); ++x) lit += px.At(x, 30).r > 200;
    EXPECT_GT(lit, 3) << "the stem of the I crosses y = 30";
    for (int x = 0; x < 100; ++x) EXPECT_LT(px.At(x, 15).r, 30) << "nothing below the baseline at x = " << x;
}

TEST(Font, DecodesUtf8AndReplacesBadSequences) {
    // The literal is split before the b because a hex escape takes as many hex digits as follow,
    // and b is one.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3" "b\xC0\xAF";
    std::size_t i = 0;
    std::vector<char32_t> got;
    while (i < text.size()) got.push_back(Font::NextCodepoint(text, i));
    // The lone C3 before b gives one replacement character and leaves b intact. C0 AF, an overlong
    // form, gives one for both bytes.
    const std::vector<char32_t> want = {U'a', 0xE9, 0x20AC, 0x1F600, 0xFFFD, U'b', 0xFFFD};
    EXPECT_EQ(got, want);
}

TEST(NullRenderer, SkipsDrawingUnlessAskedToCount) {
    NullRenderer quiet(10, 10);
    EXPECT_FALSE(quiet.Draws());
    NullRenderer counting(10, 10, true);
    EXPECT_TRUE(counting.Draws());
    counting.BeginFrame(Color::Black());
    counting.FillRect({0, 0, 5, 5}, Red);
    counting.FillCircle({5, 5}, 3, Red, 12);
    counting.Flush();
    EXPECT_EQ(counting.Stats().batches, 1);
    // Two triangles for the rectangle and one for each of the circle's 12 segments.
    EXPECT_EQ(counting.Stats().triangles, 2 + 12);
    std::vector<std::uint8_t> pixels;
    // It counts drawing but keeps no pixels, so there is nothing to read back.
    EXPECT_FALSE(counting.ReadPixels(pixels));
}

TEST_F(RendererTest, SavesWhatWasDrawnAsPng) {
    Testing::TempDir dir;
    renderer_->FillRect({0, 0, 50, 100}, Red);
    // The temporary folder has no "shots" folder yet, so saving has to create it.
    const auto file = dir.Path() / "shots" / "frame.png";
    ASSERT_TRUE(renderer_->SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 100);
    EXPECT_EQ(loaded->h, 100);
    // Fixes the byte order to red, green, blue, alpha, whatever format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(p[0], 255);
    // Red of the last pixel in the last row: with a pitch of 400 bytes this is 99 * 400 + 4 * 99 =
    // 39996.
    EXPECT_EQ(p[(99 * rgba->pitch / 4) * 4 + 4 * 99 + 0], 0) << "the right half stayed black";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(NullRenderer(4, 4, true).SavePng(dir.Path() / "none.png"));

    auto texture = Texture2D::LoadFile(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(10, 10), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(90, 10), (Color{0, 0, 0, 1}));
}

TEST(Texture2D, UnreadableImagesAndPathsOutsideTheAssetsGiveNothingWithALogLine) {
    Testing::LogCapture log;
    Testing::TempDir dir;
    const auto broken = dir.Path() / "broken.png";
    // Written as plain text under a .png name, so the file opens but cannot be decoded.
    std::FILE* f = std::fopen(broken.string().c_str(), "wb");
    std::fputs("not a png", f);
    std::fclose(f);
    EXPECT_EQ(Texture2D::LoadFile(broken), nullptr);
    EXPECT_EQ(Texture2D::LoadFile(dir.Path() / "missing.png"), nullptr);
    // One line for the broken file and one for the missing file.
    EXPECT_EQ(log.Count("Cannot read the image"), 2);
    Testing::EngineHarness h;  // sets the assets folder
    // The path climbs out of the folder, so it must be refused and logged. The later
    // "Sprites/none" stays inside and simply finds nothing.
    EXPECT_EQ(Texture2D::LoadResource("../CMakeLists.txt"), nullptr);
    EXPECT_TRUE(log.Contains("outside the assets folder"));
    EXPECT_EQ(Texture2D::LoadResource("Sprites/none"), nullptr);
}

// A font that failed to open stays a usable object: measuring gives 0 and drawing adds no
// triangles, so callers need not test Valid first.
TEST(Font, AFontThatCannotBeOpenedMeasuresNothingAndDrawsNothing) {
    Testing::LogCapture log;
    Font font("/nonexistent/font.ttf", 20);
    EXPECT_FALSE(font.Valid());
    EXPECT_TRUE(log.Contains("Cannot open the font"));
    EXPECT_EQ(font.MeasureWidth("hello"), 0.0f);
    NullRenderer counting(10, 10, true);
    counting.BeginFrame(Color::Black());
    counting.DrawText(font, "hello", Vector2{0, 0}, Color::White());
    counting.Flush();
    EXPECT_EQ(counting.Stats().triangles, 0);
}

TEST(ProceduralSprites, ShapesAreCachedTintableMasks) {
    auto a = ProceduralSprites::Get(SpriteShape::Star, 64);
    // Compares pointers: the same shape and size give the same sprite, while another size gives a
    // different one.
    EXPECT_EQ(a, ProceduralSprites::Get(SpriteShape::Star, 64));
    EXPECT_NE(a, ProceduralSprites::Get(SpriteShape::Star, 32));
    // The size in world units is 1 although the texture is 64 pixels wide, so resolution does not
    // change how large a shape appears.
    EXPECT_FLOAT_EQ(a->Size().x, 1.0f);
    for (SpriteShape shape : {SpriteShape::Circle, SpriteShape::Plus, SpriteShape::Coin, SpriteShape::Star,
                              SpriteShape::Gear, SpriteShape::Pause, SpriteShape::Play, SpriteShape::Lightning,
                              SpriteShape::Bounce, SpriteShape::Cart, SpriteShape::Home, SpriteShape::Video,
                              SpriteShape::Undo, SpriteShape::Arrow, SpriteShape::LaserHorizontal,
                              SpriteShape::LaserVertical, SpriteShape::Close, SpriteShape::Check, SpriteShape::Ring}) {
        auto t = ProceduralSprites::Rasterize(shape, 48, 48);
        int opaque = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const Color c = t->GetPixel(x, y);
                // Holds for transparent pixels too. Tinting multiplies the colour, so a white mask
                // gives the tint itself, and filtering at the edges mixes in no dark fringe.
                EXPECT_EQ(c.r, 1.0f);
                opaque += c.a > 0.9f;
            }
        // Of 2304 pixels, more than 115 and fewer than 2073 must be opaque, which catches a shape
        // that came out blank or as a full square.
        EXPECT_GT(opaque, 48 * 48 / 20) << static_cast<int>(shape);
        EXPECT_LT(opaque, 48 * 48 * 9 / 10) << static_cast<int>(shape);
        EXPECT_EQ(t->GetPixel(0, 0).a, 0.0f) << "corner of shape " << static_cast<int>(shape);
    }
}

}  // namespace
