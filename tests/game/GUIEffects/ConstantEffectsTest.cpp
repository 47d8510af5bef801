/*
 * Checks three looping effects by stepping an engine harness a set number of frames and reading
 * back the element's alpha, its position or the effect's own value. Each test hangs one image
 * element on a board, gives it a starting state, adds the effect and samples it over time. Frames
 * have a fixed length, so the expected values follow from frame counts. The starting alpha or
 * position has to be in place before the blink or the shake is enabled, because both work from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/Time.h"
#include "game/Scripts/GUIEffects/ConstantEffects/BouncingEffect.h"
#include "game/Scripts/GUIEffects/ConstantEffects/IntermittentVisibility.h"
#include "game/Scripts/GUIEffects/ConstantEffects/ShakingEffect.h"
#include "tests/game/GUIEffects/EffectTestSupport.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Ricolith;
using Engine::RectTransform;
using Engine::Vector2;
using Testing::AlphaOf;
using Testing::Board;
using Testing::Element;
using Testing::EngineHarness;

// Visible 0.5 s, hidden 0.25 s, in game seconds from the enabling.
TEST(IntermittentVisibility, BlinksInGameTimeWithOneLoopAfterBeingSwitchedOffAndOn) {
    EngineHarness h;
    RectTransform& e = Element(h.Scene(), Board(h.Scene()), "Hint");
    e.gameObject().GetComponent<Engine::CanvasRenderer>()->SetAlpha(0.9f);
    // Switched off while the effect is added, so both durations are set before the enabling that
    // starts the loop.
    e.gameObject().SetActive(false);
    auto& blink = e.gameObject().AddComponent<IntermittentVisibility>();
    blink.visibleDuration = 0.5f;
    blink.hiddenDuration = 0.25f;
    e.gameObject().SetActive(true);
    // One loop lasts 0.75 s. Frame 60 is 1.0 s, 0.25 s into the second loop, so visible; frame 84
    // is 1.4 s, 0.65 s into it, so hidden. Visible means the alpha of 0.9 set above, not full
    // alpha.
    const struct {
        int frames;  // cumulative, 1/60 s each
        float alpha;
    } samples[] = {{24, 0.9f}, {36, 0.0f}, {60, 0.9f}, {84, 0.0f}};
    int at = 0;
    for (const auto& s : samples) {
        h.StepFrames(s.frames - at);
        at = s.frames;
        EXPECT_FLOAT_EQ(AlphaOf(e), s.alpha) << "frame " << s.frames;
    }
    // Back to visible at 1.5 s; switched off and on at 1.6 s the loop restarts from there only.
    h.StepFrames(12);
    ASSERT_FLOAT_EQ(AlphaOf(e), 0.9f);
    blink.SetEnabled(false);
    blink.SetEnabled(true);
    h.StepFrames(24);  // 2.0 s: the old phase would hide it now
    EXPECT_FLOAT_EQ(AlphaOf(e), 0.9f);
    h.StepFrames(12);  // 2.2 s: 0.6 s into the new loop
    EXPECT_FLOAT_EQ(AlphaOf(e), 0.0f);

    Engine::Time::SetTimeScale(0.0f);
    h.StepFrames(120);
    EXPECT_FLOAT_EQ(AlphaOf(e), 0.0f) << "stands still with the clock stopped";
}

TEST(ShakingEffect, JumpsAroundWhereItStoodWhenLastEnabled) {
    EngineHarness h;
    RectTransform& e = Element(h.Scene(), Board(h.Scene()), "Coin");
    e.SetAnchoredPosition({10.0f, 20.0f});
    auto& shake = e.gameObject().AddComponent<ShakingEffect>();
    shake.shakingPower = 5.0f;
    shake.shakingVelocity = 0.05f;
    int moves = 0;
    Vector2 last = e.AnchoredPosition();
    for (int i = 0; i < 60; ++i) {
        h.Step();
        EXPECT_LE(Vector2::Distance(e.AnchoredPosition(), {10.0f, 20.0f}), 5.0f + 1e-4f);
        if (!(e.AnchoredPosition() == last)) ++moves;
        last = e.AnchoredPosition();
    }
    // Jumps need not come in every frame, so a quarter of the 60 steps is enough.
    EXPECT_GE(moves, 15);
    shake.SetEnabled(false);
    // Moved while the effect is off. A centre kept from the first enabling would hold the element
    // about 296 units away from here and break the bound below.
    e.SetAnchoredPosition({300.0f, -40.0f});
    shake.SetEnabled(true);
    for (int i = 0; i < 30; ++i) {
        h.Step();
        EXPECT_LE(Vector2::Distance(e.AnchoredPosition(), {300.0f, -40.0f}), 5.0f + 1e-4f);
    }
}

// With the defaults the fall peaks at 0.9 × (1 + frame seconds): past the 0.91 bottom at 60
// frames a second, short of it at 120.
TEST(BouncingEffect, ReachingTheBottomDependsOnTheFrameTime) {
    // The peak is about 0.915 at 60 frames a second and 0.9075 at 120, one on each side of 0.91.
    const struct {
        float frameSeconds;
        bool bounces;
    } cases[] = {{1.0f / 60.0f, true}, {1.0f / 120.0f, false}};
    for (const auto& c : cases) {
        EngineHarness::Options options;
        options.frameSeconds = c.frameSeconds;
        EngineHarness h(options);
        RectTransform& e = Element(h.Scene(), Board(h.Scene()), "Logo");
        e.SetAnchoredPosition({25.0f, 0.0f});
        auto& bounce = e.gameObject().AddComponent<BouncingEffect>();
        h.Step();
        EXPECT_EQ(e.AnchoredPosition(), (Vector2{25.0f, 390.0f}));
        float peak = 0.0f, lowest = 390.0f;
        for (int i = 0; i < static_cast<int>(4.0f / c.frameSeconds); ++i) {
            h.Step();
            peak = std::max(peak, bounce.bounceValue);
            lowest = std::min(lowest, e.AnchoredPosition().y);
        }
        EXPECT_EQ(peak > BouncingEffect::BottomReached, c.bounces) << c.frameSeconds;
        EXPECT_FLOAT_EQ(e.AnchoredPosition().x, 25.0f);
        if (c.bounces) {
            EXPECT_LT(bounce.bounceValue, bounce.targetReachPoint) << "ended on the way back up";
            EXPECT_GT(e.AnchoredPosition().y, -500.0f);
            // A peak of 0.915 puts the lowest y near 390 - 814 = -424; a value of 1 would give
            // -500.
            EXPECT_NEAR(lowest, 390.0f - 890.0f * peak, 0.5f) << "the deepest point follows the peak";
        } else {
            EXPECT_FLOAT_EQ(e.AnchoredPosition().y, 390.0f) << "it fell back above its start";
        }
    }
}

}  // namespace
