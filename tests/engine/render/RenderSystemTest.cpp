/*
 * Checks what the render system draws and in which order, without looking at pixels. Probe
 * components and Overlay drawers append their names to one shared list when they are called, and
 * after stepping a frame the tests compare that list with the expected sequence. A probe's entry
 * also names the camera, as in "p0@cam", so one object seen by two cameras shows up twice.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

// Global because the draw callbacks have no other way back to the test. It grows over frames, so
// SetUp clears it, and so does a test that wants the last frame alone.
std::vector<std::string> drawn;

class Probe final : public RenderComponent {
public:
    bool fail = false;
    void Draw(DrawContext& context) override {
        // Thrown before the push, so a failing probe leaves no entry.
        if (fail) throw std::runtime_error("broken");
        drawn.push_back(gameObject().Name() + "@" + context.camera.gameObject().Name());
    }
};

class Overlay final : public OverlayDrawer {
public:
    Overlay(std::string name, int order) : name_(std::move(name)), order_(order) {}
    int OverlayOrder() const override { return order_; }
    void DrawOverlay(Renderer&) override { drawn.push_back(name_); }

private:
    std::string name_;
    int order_;
};

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        drawn.clear();
        RenderSystem::Current().SetRenderer(&renderer_);
    }
    Probe& AddProbe(const char* name, int order, float z = 0) {
        auto& o = h_.Scene().CreateObject(name);
        o.transform().SetPosition({0, 0, z});
        auto& p = o.AddComponent<Probe>();
        p.SetSortingOrder(order);
        return p;
    }
    Camera& AddCamera(const char* name, float depth) {
        auto& c = h_.Scene().CreateObject(name).AddComponent<Camera>();
        c.SetDepth(depth);
        return c;
    }
    Testing::EngineHarness h_;
    // The true asks it to take drawing calls; without it the render phase is skipped and the list
    // stays empty.
    NullRenderer renderer_{100, 100, true};
};

// Sorting order decides first: -3, then 0, then the four with 1. Among those, z = 5 is farthest,
// b1 and b2 tie at 0 and keep creation order, and z = -1 comes last.
TEST_F(RenderSystemTest, DrawsBySortingOrderThenFartherFirstThenCreation) {
    AddCamera("cam", 0);
    AddProbe("b1", 1);
    AddProbe("a0", 0);
    AddProbe("near", 1, -1);
    AddProbe("far", 1, 5);
    AddProbe("b2", 1);
    AddProbe("neg", -3);
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"neg@cam", "a0@cam", "far@cam", "b1@cam", "b2@cam", "near@cam"}));
}

TEST_F(RenderSystemTest, OrdersAcrossTheWholeRangeOfSortingOrdersAndDepths) {
    AddCamera("cam", 0);
    // Made out of drawing order; the two zeros are one depth, so creation decides between them.
    struct Case {
        const char* name;
        int order;
        float z;
    };
    // The extremes of int are here because comparing orders by subtraction would overflow on them.
    // The lowest is written as -2147483647 - 1 since 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"maxOrder", 2147483647, 0.0f},   {"minusZero", 0, -0.0f},       {"plusZero", 0, 0.0f},
        {"nearest", 0, -1e30f},           {"farthest", 0, 1e30f},        {"tiny", 0, 1e-30f},
        {"minusTiny", 0, -1e-30f},        {"minOrder", -2147483647 - 1, -5.0f},
        {"minusOrderFar", -1, 3.0f},      {"minusOrderNear", -1, -3.0f}, {"one", 1, 0.5f},
    };
    for (const Case& c : cases) AddProbe(c.name, c.order, c.z);
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"minOrder@cam", "minusOrderFar@cam", "minusOrderNear@cam",
                                               "farthest@cam", "tiny@cam", "minusZero@cam", "plusZero@cam",
                                               "minusTiny@cam", "nearest@cam", "one@cam", "maxOrder@cam"}));
}

TEST_F(RenderSystemTest, ADrawableRemovedFromTheMiddleLeavesTheOthersInOrder) {
    AddCamera("cam", 0);
    std::vector<Probe*> probes;
    for (const char* name : {"p0", "p1", "p2", "p3", "p4"}) probes.push_back(&AddProbe(name, 0));
    // Draws once with all five registered, so the removal happens in a registry already in use.
    h_.Step();
    // Removal moves the last drawable into the hole of the registry; drawing still follows creation.
    Destroy(&probes[1]->gameObject());
    h_.Step();
    // Drops the entries of the two earlier frames, leaving just the frame after the removal to
    // compare.
    drawn.clear();
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"p0@cam", "p2@cam", "p3@cam", "p4@cam"}));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderThroughTheirCullingMasks) {
    auto& front = AddCamera("front", 2);
    AddCamera("back", -1);
    // Bit 3 alone, so this camera sees only layer 3, while the back camera keeps its default mask
    // and sees both probes.
    front.SetCullingMask(1u << 3);
    AddProbe("plain", 0);
    AddProbe("ui", 0).gameObject().SetLayer(3);
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"plain@back", "ui@back", "ui@front"}));
}

TEST_F(RenderSystemTest, OverlaysFollowTheWorldInOrderAndLeaveWhenRemoved) {
    AddCamera("cam", 0);
    AddProbe("world", 0);
    // late and tie share order 10, so the order in which they were added decides between them.
    Overlay late("late", 10), early("early", -5), tie("tie", 10), gone("gone", 0);
    RenderSystem::AddOverlayDrawer(late);
    RenderSystem::AddOverlayDrawer(early);
    RenderSystem::AddOverlayDrawer(tie);
    RenderSystem::AddOverlayDrawer(gone);
    RenderSystem::AddOverlayDrawer(early);  // once only
    RenderSystem::RemoveOverlayDrawer(gone);
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"world@cam", "early", "late", "tie"}));
    // The overlays are locals that the render system was given by reference, so they are taken out
    // before they go out of scope.
    for (Overlay* o : {&late, &early, &tie}) RenderSystem::RemoveOverlayDrawer(*o);
}

TEST_F(RenderSystemTest, AFailingDrawableIsLoggedAndTheRestStillDraw) {
    Testing::LogCapture log;
    AddCamera("cam", 0);
    // The lower sorting order puts the failing probe first, so "good" appearing proves that
    // drawing went on after the exception.
    AddProbe("bad", 0).fail = true;
    AddProbe("good", 1);
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"good@cam"}));
    EXPECT_TRUE(log.Contains("bad failed to draw: broken"));
}

TEST_F(RenderSystemTest, AHeadlessRendererSkipsTheWholePhase) {
    // Left without the third argument, this renderer reports that it does not draw.
    NullRenderer headless(100, 100);
    RenderSystem::Current().SetRenderer(&headless);
    AddCamera("cam", 0);
    AddProbe("p", 0);
    Overlay overlay("overlay", 0);
    RenderSystem::AddOverlayDrawer(overlay);
    h_.StepFrames(3);
    EXPECT_TRUE(drawn.empty());
    // Three steps were run, yet no frame was counted and neither the probe nor the overlay was
    // called.
    EXPECT_EQ(headless.Frames(), 0);
    RenderSystem::RemoveOverlayDrawer(overlay);
}

TEST_F(RenderSystemTest, ComponentsDestroyedDuringAFrameAreNotDrawn) {
    AddCamera("cam", 0);
    auto& p = AddProbe("doomed", 0);
    AddProbe("kept", 0);
    // Destroyed before the first step, so it must be missing even from the first frame drawn.
    Destroy(&p.gameObject());
    h_.Step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"kept@cam"}));
}

}  // namespace
