/*
 * Feeds scripted or directly pushed input events through the InputSystem and checks what the
 * static Input calls report frame by frame. Each harness step consumes the next part of the
 * script, after which the test reads Input itself or compares what PointerWatcher recorded in its
 * Update. Script calls therefore have to come before the steps meant to play them, and the number
 * of steps decides which frame is being checked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Engine;

// What a component saw in each frame's Update.
struct Seen {
    bool down, held, up;
    Vector2 position;
    int touches;
    // Lets a whole run of frames be compared as one vector.
    bool operator==(const Seen&) const = default;
};

class PointerWatcher final : public Component {
public:
    std::vector<Seen> frames;

protected:
    void Update() override {
        // One entry per Update, so the index in frames is the frame number counted from zero.
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::MousePosition(), Input::TouchCount()});
    }
};

class InputTest : public ::testing::Test {
protected:
    // Both pointers are borrowed from objects reached through the harness or the current
    // InputSystem, so they are not deleted here.
    void SetUp() override {
        script_ = &InputSystem::Current().Scripted();
        watcher_ = &h_.Scene().CreateObject("Watcher").AddComponent<PointerWatcher>();
    }
    Testing::EngineHarness h_;
    ScriptedInput* script_ = nullptr;
    PointerWatcher* watcher_ = nullptr;
};

TEST_F(InputTest, PressHoldAndReleaseEachShowInTheirOwnFrame) {
    // Each call fills one frame: press, move, an empty wait, release. The fifth step has no script
    // left and shows the idle state.
    script_->Press({10, 20}).MoveTo({30, 40}).Wait().Release();
    h_.StepFrames(5);
    const std::vector<Seen> want = {
        {true, true, false, {10, 20}, 1},   // pressed: down and held
        {false, true, false, {30, 40}, 1},  // moved while held
        {false, true, false, {30, 40}, 1},
        {false, false, true, {30, 40}, 1},  // released: up, no longer held; the touch ends this frame
        {false, false, false, {30, 40}, 0},
    };
    EXPECT_EQ(watcher_->frames, want);
    EXPECT_FALSE(Input::GetMouseButton(1)) << "only the primary button exists";
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSplitOverTwo) {
    auto& system = *h_.Runtime().GetSystem<InputSystem>();
    // All three events are queued before the first step. A finger's press and its release never
    // share a frame, or code that polls once per frame could miss the tap: frame 0 takes the
    // press, frame 1 the release at {6, 6}, frame 2 the second press.
    system.Push({InputEvent::Type::FingerDown, 0, {5, 5}, KeyCode::None});
    system.Push({InputEvent::Type::FingerUp, 0, {6, 6}, KeyCode::None});
    system.Push({InputEvent::Type::FingerDown, 0, {7, 7}, KeyCode::None});
    h_.StepFrames(4);
    ASSERT_EQ(watcher_->frames.size(), 4u);
    EXPECT_TRUE(watcher_->frames[0].down && watcher_->frames[0].held);
    EXPECT_TRUE(watcher_->frames[1].up && !watcher_->frames[1].held);
    EXPECT_EQ(watcher_->frames[1].position, (Vector2{6, 6}));
    EXPECT_TRUE(watcher_->frames[2].down) << "the second press comes a frame later";
    EXPECT_TRUE(watcher_->frames[3].held && !watcher_->frames[3].down);
}

TEST_F(InputTest, TouchesCarryFingerIdsPhasesAndDeltas) {
    // With adds its event to the frame of the preceding Press, so both fingers begin in the first
    // step.
    script_->Press({100, 100}, 0).With({InputEvent::Type::FingerDown, 3, {200, 50}, KeyCode::None});
    script_->MoveTo({110, 90}, 0);
    script_->Release(3);
    h_.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    h_.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position less the old: {110, 90} - {100, 100} = {10, -10}.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    h_.Step();
    // An ended touch is still listed for the frame in which it lifts; the count falls to 1 only in
    // the next.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the primary finger is still down";
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "a secondary finger lifting is not the pointer's release";
    h_.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    // Five frames: finger 0 down, finger 1 down and refused, finger 0 up, finger 1 up, finger 1
    // down again. By the fourth, finger 0's ended touch has gone too, which leaves a count of 0.
    script_->Press({1, 1}, 0).Press({2, 2}, 1).Release(0).Release(1).Press({3, 3}, 1);
    h_.StepFrames(2);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    h_.StepFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0) << "the refused finger never shows, even as it lifts";
    h_.Step();
    ASSERT_EQ(Input::TouchCount(), 1) << "a finger that goes down alone is taken";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, KeysGoDownAndUpOnceAndAHoveringMouseMovesThePointerOnly) {
    // A single Key call gives both the press and, one frame later, the release. MoveTo without a
    // Press acts as a hovering mouse, so no touch appears.
    script_->Key(KeyCode::Escape).MoveTo({50, 60});
    h_.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
    h_.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    h_.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{50, 60}));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// A plain TEST, because the fixture's SetUp would obtain the very InputSystem this case does
// without.
TEST(Input, ReadsNothingWithoutAnInputSystem) {
    Testing::EngineHarness h;
    h.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
