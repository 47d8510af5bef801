/*
 * Checks four layout components on small hand-built scenes: a button placed between banner and
 * anchor, a shadow turned along a card's diagonal, the sprite that shadows share, and an icon
 * group fitted into the header. The expected positions, sizes and angles follow from the sizes
 * chosen in the scene. Components that need their fields when enabled are added to an inactive
 * object, given the fields, and then activated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/ScreenScale/FastForwardButtonPosSetter.h"
#include "game/Scripts/ScreenScale/FitKrBoosterButtonToAdaptiveUI.h"
#include "game/Scripts/ScreenScale/HeaderKindralLogoPlace.h"
#include "game/Scripts/ScreenScale/ShadowRotate.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Ricolith;
using Engine::RectTransform;
using Engine::Vector2;
using Testing::EngineHarness;

// The cast holds because the object is created with a RectTransform as its transform. A null
// parent puts it at the root of the scene.
RectTransform& Rect(Engine::Scene& scene, const char* name, Engine::Transform* parent, Vector2 size) {
    auto& r = static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>(name, parent).transform());
    r.SetSizeDelta(size);
    return r;
}

TEST(FastForwardButtonPosSetter, PlacesTheCentrePosOfTheWayUpTheStripAndFillsWhatIsLeft) {
    // With pos limited to 0..1, y = bannerTop + pos × (bottomY − bannerTop), and height is twice
    // the distance to the nearer end, less 20. In the last row y = 0 + 0.25 × 400 = 100 and height
    // = 2 × min(100, 300) − 20 = 180. At either end the distance is 0 and the height is −20, as it
    // has no lower bound.
    const struct {
        float bannerTop, bottomY, pos, y, height;
    } cases[] = {
        {150.0f, 1150.0f, 0.75f, 900.0f, 480.0f},  // 2 × min(250, 750) − 20
        {150.0f, 1150.0f, 0.5f, 650.0f, 980.0f},
        {150.0f, 1150.0f, 0.0f, 150.0f, -20.0f},
        {150.0f, 1150.0f, 1.7f, 1150.0f, -20.0f},  // pos is clamped
        {0.0f, 400.0f, 0.25f, 100.0f, 180.0f},
    };
    for (const auto& c : cases) {
        const auto p = FastForwardButtonPosSetter::Compute(c.bannerTop, c.bottomY, c.pos);
        EXPECT_FLOAT_EQ(p.y, c.y) << c.pos;
        EXPECT_FLOAT_EQ(p.height, c.height) << c.pos;
    }
}

// A 1080 × 1920 screen at 480 dpi: a 150-pixel banner; the anchor sits at screen y 1150.
TEST(FastForwardButtonPosSetter, MeasuresBannerAndAnchorOnTheScreenFourFramesAfterEnabling) {
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Screen::SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
    Engine::Screen::SetDpi(480.0f);
    EngineHarness h;
    Engine::GameObject& cam = h.Scene().CreateObject("Main Camera");
    cam.SetTag(Engine::Camera::MainCameraTag);
    cam.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
    Engine::GameObject& anchor = h.Scene().CreateObject("Bottom");
    // An orthographic size of 5 shows 10 world units over 1920 pixels, so a unit is 192 pixels and
    // the bottom edge lies at −5. World y 1150 / 192 − 5, about 0.99, therefore lands on screen y
    // 1150.
    anchor.transform().SetPosition({0.0f, 1150.0f / 192.0f - 5.0f, 0.0f});

    Engine::GameObject& canvasObject = h.Scene().CreateObjectWith<RectTransform>("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    // The reference equals the screen, so the canvas scale is 1 and its units can be compared with
    // pixels directly.
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    RectTransform& button = Rect(h.Scene(), "FastForward", &canvasObject.transform(), {200.0f, 100.0f});
    // Both anchors sit on the bottom edge, so the anchored y below counts from the bottom of the
    // canvas.
    button.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Adding the component to an active button would enable it before posBottom is assigned.
    button.gameObject().SetActive(false);
    auto& setter = button.gameObject().AddComponent<FastForwardButtonPosSetter>();
    setter.posBottom = &anchor.transform();
    button.gameObject().SetActive(true);

    h.StepFrames(3);
    EXPECT_FALSE(setter.isSet);
    h.StepFrames(2);
    ASSERT_TRUE(setter.isSet);
    // These are the numbers of the table's first row, 150 + 0.75 × 1000 = 900 and 2 × 250 − 20 =
    // 480, so the component's default position is 0.75.
    EXPECT_NEAR(button.AnchoredPosition().y, 900.0f, 0.05f);
    EXPECT_NEAR(button.GetRect().height, 480.0f, 0.1f);
    EXPECT_FLOAT_EQ(button.GetRect().width, 200.0f);

    // Once per component.
    button.SetAnchoredPosition({0.0f, 10.0f});
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    // Six frames are more than the first placement took, so a second one would have replaced the
    // 10 by now.
    h.StepFrames(6);
    EXPECT_FLOAT_EQ(button.AnchoredPosition().y, 10.0f);
}

TEST(ShadowRotate, FollowsTheDiagonalOfItsRectangle) {
    EngineHarness h;
    RectTransform& target = Rect(h.Scene(), "Card", nullptr, {300.0f, 400.0f});
    RectTransform& shadow = Rect(h.Scene(), "Shadow", nullptr, {10.0f, 24.0f});
    auto& inner = Rect(h.Scene(), "Inner", &shadow, {10.0f, 24.0f}).gameObject().AddComponent<Engine::Image>();
    auto& rotate = shadow.gameObject().AddComponent<ShadowRotate>();
    rotate.recttr = &target;
    rotate._widthCoef = 0.5f;
    rotate._angleOffset = 10.0f;
    rotate._imgInner = &inner;
    rotate._color = Engine::Color{0.0f, 0.0f, 0.0f, 0.4f};
    h.Step();
    // A 300 × 400 card has its diagonal at about 53.13 degrees, and the offset makes it 63.13. The
    // factor 57.29578 turns radians into degrees.
    EXPECT_NEAR(shadow.LocalRotation(), std::atan2(400.0f, 300.0f) * 57.29578f + 10.0f, 1e-3f);
    // The diagonal is 500 long, and the coefficient 0.5 makes the width 250. The height stays as
    // it was set.
    EXPECT_FLOAT_EQ(shadow.GetRect().width, 250.0f);
    EXPECT_FLOAT_EQ(shadow.GetRect().height, 24.0f);
    EXPECT_EQ(inner.Sprite(), ShadowRotate::SharedSprite());
    EXPECT_EQ(inner.Color(), (Engine::Color{0.0f, 0.0f, 0.0f, 0.4f}));

    // A flat rectangle has an angle of 0, which leaves just the offset of 10. No frame is stepped
    // before the check, so the alignment must happen during enabling itself.
    target.SetSizeDelta({400.0f, 0.0f});
    shadow.gameObject().SetActive(false);
    shadow.gameObject().SetActive(true);
    EXPECT_NEAR(shadow.LocalRotation(), 10.0f, 1e-4f) << "enabled again: aligned again";
}

TEST(ShadowRotate, SharedSpriteLivesFromTheFirstStartToTheLastStartedDestruction) {
    EngineHarness h;
    // Adding the component does not yet count the shadow. That happens at its start, which is why
    // the test steps a frame before it reads the count.
    auto make = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& o = Rect(h.Scene(), name, nullptr, {10.0f, 10.0f}).gameObject();
        o.AddComponent<ShadowRotate>();
        return o;
    };
    Engine::GameObject& a = make("A");
    Engine::GameObject& b = make("B");
    h.Step();
    ASSERT_EQ(ShadowRotate::Shadows(), 2);
    // A weak pointer watches the sprite without owning it. A shared one would keep it alive and
    // hide whether the last shadow released it.
    const std::weak_ptr<Engine::Sprite> first = ShadowRotate::SharedSprite();
    ASSERT_FALSE(first.expired());

    // No frame runs between creation and destruction, so this shadow never starts. Were its
    // destruction counted, the count would fall from 2 to 0 along with A's, and the sprite would
    // go while B still uses it.
    Engine::GameObject& unstarted = make("NeverStarted");
    Engine::Destroy(&unstarted);
    Engine::Destroy(&a);
    h.Step();
    EXPECT_EQ(ShadowRotate::Shadows(), 1) << "an instance destroyed before its start does not count";
    EXPECT_FALSE(first.expired());
    Engine::Destroy(&b);
    h.Step();
    EXPECT_EQ(ShadowRotate::Shadows(), 0);
    EXPECT_TRUE(first.expired());

    // After the count has dropped to 0, the next start must make a sprite again.
    make("C");
    h.Step();
    EXPECT_EQ(ShadowRotate::Shadows(), 1);
    EXPECT_TRUE(ShadowRotate::SharedSprite());
}

TEST(FitKrBoosterButtonToAdaptiveUI, ScalesTheIconGroupIntoTheHeaderPlaceWhenTheFieldIsKnown) {
    EngineHarness h;
    auto& ready = Engine::Assets::Get<GameEvent>("fitTestGameBoundsReady");
    RectTransform& header = Rect(h.Scene(), "Header", nullptr, {1080.0f, 200.0f});
    header.SetPosition({540.0f, 1800.0f, 0.0f});
    RectTransform& place = Rect(h.Scene(), "Place", &header, {300.0f, 150.0f});
    place.SetAnchoredPosition({-200.0f, 10.0f});
    header.gameObject().AddComponent<HeaderKindralLogoPlace>()._placementRect = &place;
    RectTransform& holder = Rect(h.Scene(), "Holder", nullptr, {500.0f, 500.0f});
    holder.SetPosition({100.0f, 100.0f, 0.0f});
    RectTransform& group = Rect(h.Scene(), "BoosterIcons", &holder, {100.0f, 100.0f});
    Engine::GameObject& fitObject = h.Scene().CreateObject("Fit");
    // Enabling is what makes the component listen, so the event and the group are assigned while
    // the object is still inactive.
    fitObject.SetActive(false);
    auto& fit = fitObject.AddComponent<FitKrBoosterButtonToAdaptiveUI>();
    fit._gameBoundsReady = &ready;
    fit._krBoosterIconGroupRoot = &group;
    fitObject.SetActive(true);

    ready.Raise();
    // The test never sets this field. The component has to find the area through the
    // HeaderKindralLogoPlace on the header, and do so while the event is being raised, as no frame
    // is stepped.
    EXPECT_EQ(fit._headerKrBoosterArea, &place);
    // The place is 300 × 150 and the group 100 × 100, so the ratios are 3 and 1.5. The smaller one
    // is used on both axes, which keeps the icons in proportion and inside the place.
    EXPECT_FLOAT_EQ(group.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(group.LocalScale().y, 1.5f);
    // Group and place have different parents, so just their world positions can be compared.
    const Engine::Vector3 c = group.Position(), expected = place.Position();
    EXPECT_NEAR(c.x, expected.x, 1e-3f);
    EXPECT_NEAR(c.y, expected.y, 1e-3f);

    fit.SetEnabled(false);
    // The scale is reset so that a component still listening would show by setting it to 1.5
    // again.
    group.SetLocalScale({1.0f, 1.0f, 1.0f});
    ready.Raise();
    EXPECT_FLOAT_EQ(group.LocalScale().x, 1.0f) << "not listening while disabled";
}

}  // namespace
