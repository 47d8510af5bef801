/*
 * Pins down the arithmetic that turns anchors, pivot, anchored position and size delta into a
 * rectangle, and back again when a position is written directly. Most tests start from a 400 by
 * 300 parent, hang a child below it and compare local values or world corners with numbers worked
 * out by hand. Later tests change the parent, its rotation or the parent link after the child is
 * placed, so they cover re-layout as well as first placement. The last one maps screen points into
 * rectangles, with and without a camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Compares within a thousandth of a unit, since rotated and scaled corners carry rounding errors
// that an exact comparison would reject.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The object is created with a RectTransform as its transform, which is what makes the downcast
// from the base reference valid. The scene holds the object; callers get only a reference.
RectTransform& MakeRect(Engine::Scene& scene, const char* name, Engine::Transform* parent = nullptr) {
    return static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>(name, parent).transform());
}

class RectTransformTest : public ::testing::Test {
protected:
    // Each call creates another parent, so a test that calls it repeatedly gets independent
    // rectangles. With the centre pivot the rectangle spans (-200, -150) to (200, 150) around its
    // position; with pivot (0, 0) it spans (0, 0) to (400, 300).
    RectTransform& Parent(Vector2 pivot = {0.5f, 0.5f}) {
        RectTransform& p = MakeRect(engine.Scene(), "parent");
        p.SetPivot(pivot);
        p.SetSizeDelta({400.0f, 300.0f});
        return p;
    }
    Testing::EngineHarness engine;
};

struct PlacementCase {
    const char* name;
    Vector2 parentPivot;
    Vector2 anchorMin, anchorMax, pivot;
    // Either anchored position and size delta, or the two offsets.
    bool byOffsets;
    // Holds the anchored position and size delta, or offsetMin and offsetMax when byOffsets is
    // set.
    Vector2 a, b;
    // The world corners are given relative to the parent's position, which the loop adds before
    // comparing. The offsets run from the lower anchor to the lower-left corner and from the upper
    // anchor to the upper-right corner.
    Vector2 size, localPosition, worldMin, worldMax, offsetMin, offsetMax;
};

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndOffsets) {
    // Take "top bar": the anchors span the parent's upper edge, 400 wide and 0 high at y 150. The
    // size delta (-20, 60) adds to that span and gives 380 by 60. The pivot sits at the middle of
    // the upper edge, moved by (0, -10) to (0, 140), so the corners are (-190, 80) and (190, 140).
    // Measured from the anchors (-200, 150) and (200, 150), the offsets become (10, -70) and (-10,
    // -10).
    const PlacementCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         false,
         {10, 20},
         {100, 50},
         {100, 50},
         {10, 20},
         {-40, -5},
         {60, 45},
         {-40, -5},
         {60, 45}},
        {"lower-left corner",
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0},
         false,
         {10, 20},
         {100, 50},
         {100, 50},
         {-190, -130},
         {-190, -130},
         {-90, -80},
         {10, 20},
         {110, 70}},
        {"stretched with insets",
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         true,
         {10, 20},
         {-30, -40},
         {360, 240},
         {-10, -10},
         {-190, -130},
         {170, 110},
         {10, 20},
         {-30, -40}},
        {"top bar",
         {0.5f, 0.5f},
         {0, 1},
         {1, 1},
         {0.5f, 1},
         false,
         {0, -10},
         {-20, 60},
         {380, 60},
         {0, 140},
         {-190, 80},
         {190, 140},
         {10, -70},
         {-10, -10}},
        {"lower-right corner",
         {0.5f, 0.5f},
         {1, 0},
         {1, 0},
         {1, 0},
         false,
         {-5, 5},
         {50, 50},
         {50, 50},
         {195, -145},
         {145, -145},
         {195, -95},
         {-55, 5},
         {-5, 55}},
        {"centred in a parent pivoted at its corner",
         {0, 0},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         false,
         {10, 20},
         {100, 50},
         {100, 50},
         {210, 170},
         {160, 145},
         {260, 195},
         {-40, -5},
         {60, 45}},
    };
    for (const PlacementCase& c : cases) {
        RectTransform& parent = Parent(c.parentPivot);
        RectTransform& child = MakeRect(engine.Scene(), "child", &parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        // Both ways of writing must end in the same state, so the checks below read back size,
        // position and offsets whichever pair was set.
        if (c.byOffsets) {
            child.SetOffsetMin(c.a);
            child.SetOffsetMax(c.b);
        } else {
            child.SetAnchoredPosition(c.a);
            child.SetSizeDelta(c.b);
        }
        const auto corners = child.GetWorldCorners();
        ExpectNear(child.GetRect().Size(), c.size, c.name);
        ExpectNear(child.LocalPosition().XY(), c.localPosition, c.name);
        // Corner 0 is the lower-left and corner 2 the upper-right.
        ExpectNear(corners[0].XY(), c.worldMin + parent.Position().XY(), c.name);
        ExpectNear(corners[2].XY(), c.worldMax + parent.Position().XY(), c.name);
        ExpectNear(child.OffsetMin(), c.offsetMin, c.name);
        ExpectNear(child.OffsetMax(), c.offsetMax, c.name);
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAndResizesTheWholeSubtree) {
    RectTransform& parent = Parent();
    RectTransform& panel = MakeRect(engine.Scene(), "panel", &parent);
    panel.Stretch();
    RectTransform& corner = MakeRect(engine.Scene(), "corner", &panel);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({20, 20});

    // The corner is two levels down: the resize has to pass through the stretched panel before it
    // reaches the corner.
    parent.SetSizeDelta({800.0f, 600.0f});
    EXPECT_EQ(panel.GetRect().Size(), (Vector2{800, 600}));
    ExpectNear(corner.GetWorldCorners()[2].XY(), {400, 300}, "upper-right corner follows the grown parent");
    // With the pivot at the lower-left, the parent's rectangle runs from its position to (800,
    // 600) instead of (-400, -300) to (400, 300), and its children move along.
    parent.SetPivot({0, 0});
    ExpectNear(corner.GetWorldCorners()[2].XY(), {800, 600}, "and the parent's new pivot");
}

TEST_F(RectTransformTest, WritingThePositionThroughTransformMovesTheAnchoredPosition) {
    RectTransform& parent = Parent();
    RectTransform& child = MakeRect(engine.Scene(), "child", &parent);
    child.SetAnchors({0, 0}, {0, 0});
    // The anchor is the parent's lower-left corner at (-200, -150), so a local position of (-150,
    // -100) lies (50, 50) from it.
    child.SetLocalPosition({-150.0f, -100.0f, 3.0f});
    ExpectNear(child.AnchoredPosition(), {50, 50}, "local write");
    child.SetPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(child.AnchoredPosition(), {200, 150}, "world write");
    // The anchored values stay the truth when the parent changes afterwards.
    parent.SetSizeDelta({200.0f, 100.0f});
    // The smaller parent has its lower-left corner at (-100, -50); adding the kept (200, 150)
    // gives (100, 100).
    ExpectNear(child.LocalPosition().XY(), {100, 100}, "re-placed from the anchored position");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionOrTheAnchoredPositionAsAsked) {
    RectTransform& a = Parent();
    RectTransform& b = MakeRect(engine.Scene(), "b");
    b.SetSizeDelta({100.0f, 100.0f});
    b.SetPosition({1000.0f, 0.0f, 0.0f});
    RectTransform& child = MakeRect(engine.Scene(), "child", &a);
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 10});
    const Vector2 world = child.Position().XY();

    // The child stands at (-190, -140) in the world. The lower-left corner of b is (1000 - 50,
    // -50) = (950, -50), so keeping the world position turns the anchored position into (-1140,
    // -90).
    child.SetParent(&b, true);
    ExpectNear(child.Position().XY(), world, "world position kept");
    ExpectNear(child.AnchoredPosition(), world - Vector2{1000.0f - 50.0f, -50.0f}, "anchored position follows");

    // Now the anchored (-1140, -90) is kept and measured from the corner of a at (-200, -150),
    // which moves the child to (-1340, -240).
    child.SetParent(&a, false);
    ExpectNear(child.Position().XY(), world - Vector2{1000.0f - 50.0f, -50.0f} + Vector2{-200.0f, -150.0f},
               "anchored position kept against the new parent");
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScale) {
    RectTransform& parent = Parent();
    parent.SetLocalRotation(90.0f);
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform& child = MakeRect(engine.Scene(), "child", &parent);
    child.SetSizeDelta({10.0f, 20.0f});
    child.SetAnchoredPosition({5.0f, 0.0f});
    const auto corners = child.GetWorldCorners();
    // Local (0, -10) .. (10, 10) around the child's pivot at x 5, doubled and turned a quarter.
    ExpectNear(corners[0].XY(), {20.0f, 0.0f}, "lower-left");
    // A quarter turn takes (x, y) to (-y, x): the doubled corners (0, -20) and (20, 20) land on
    // (20, 0) and (-20, 20).
    ExpectNear(corners[2].XY(), {-20.0f, 20.0f}, "upper-right");
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsWithAndWithoutACamera) {
    RectTransform& parent = Parent();
    parent.SetPosition({270.0f, 480.0f, 0.0f});
    parent.SetLocalRotation(90.0f);
    Vector2 local;
    ASSERT_TRUE(
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {270.0f, 580.0f}, nullptr, local));
    // The point lies 100 above the parent's position; undoing the quarter turn puts that along the
    // local x axis.
    ExpectNear(local, {100.0f, 0.0f}, "overlay");
    // After the turn the 300 side runs along the screen's x axis, so the edge is 150 away.
    // Ignoring the rotation would put it at 200 and let the point at 151 in.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(parent, {270.0f + 149.0f, 480.0f}));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(parent, {270.0f + 151.0f, 480.0f}));

    GameObject& cameraObject = engine.Scene().CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    RectTransform& inWorld = MakeRect(engine.Scene(), "world");
    inWorld.SetSizeDelta({2.0f, 2.0f});
    inWorld.SetPosition({1.0f, 2.0f, 0.0f});
    // An orthographic size of 5 is half the visible height, so 10 world units fill the screen's
    // height.
    const float ppu = static_cast<float>(Engine::Screen::Height()) / 10.0f;
    // This is the pixel showing world point (1.5, 2.5), which lies (0.5, 0.5) from the rectangle's
    // centre at (1, 2).
    const Vector2 screen{Engine::Screen::Width() * 0.5f + 1.5f * ppu, Engine::Screen::Height() * 0.5f + 2.5f * ppu};
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(inWorld, screen, &camera, local));
    ExpectNear(local, {0.5f, 0.5f}, "through the camera");
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(inWorld, screen, &camera));
}

}  // namespace
