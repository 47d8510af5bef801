/*
 * Runs tweens inside a real engine loop and checks values, callbacks and lifetime frame by frame.
 * A tween is made by a static call, configured by chained setters, and then advanced by engine
 * steps until it ends, is killed or loses its target. With frames of 0.02 s the expected values
 * follow from counting steps: a linear tween of 0.1 s moves a fifth of its way per frame.
 * Callbacks and accessors capture test locals by reference, so those locals must outlive the
 * tweens.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Vector3;

// Frames of 1/50 s: a tenth of a second is exactly five frames.
Testing::EngineHarness::Options FiftyHertz() {
    Testing::EngineHarness::Options o;
    o.frameSeconds = 0.02f;
    return o;
}

class TweenTest : public ::testing::Test {
protected:

    Engine::Transform& MakeObject(const char* name) { return engine.Scene().CreateObject(name).transform(); }

    Testing::EngineHarness engine{FiftyHertz()};
};

// Has a plain alpha member and no colour, the first of the two shapes that Fade is tested on.
struct Fadeable : Engine::Component {
    float alpha = 1.0f;
};
// Spelled as the sprite renderers and UI graphics spell it.
struct Painted : Engine::Component {
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    Engine::Color color_ = Engine::Color::White();
};
// Not a component, so a tween on it has no engine object to belong to unless the test names one
// with SetTarget.
struct Tinted {
    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    Engine::Color color_{0.2f, 0.4f, 0.6f, 1.0f};
};

// Makes a tween from inside a frame, as game code does.
struct StartsTweenInUpdate : Engine::Component {
    // The flag limits this to one tween. Without it every frame would start another on the same
    // transform.
    void Update() override {
        if (!done) Tween::LocalMoveX(transform(), 1.0f, 0.1f).SetEase(Ease::Linear);
        done = true;
    }
    bool done = false;
};

TEST_F(TweenTest, GameTimeTweenStandsStillAtTimeScaleZeroWhileAnUnscaledOneRuns) {
    auto& scaled = MakeObject("scaled");
    auto& unscaled = MakeObject("unscaled");
    scaled.SetLocalScale(Vector3::Zero());
    unscaled.SetLocalScale(Vector3::Zero());
    // The scale is zero before the tweens are made, so the game-time one gets no time at all in
    // the first ten frames.
    Engine::Time::SetTimeScale(0.0f);
    Tween::Scale(scaled, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tween::Scale(unscaled, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);

    engine.StepFrames(10);  // 0.2 s of unscaled time
    EXPECT_FLOAT_EQ(scaled.LocalScale().x, 0.0f);
    // 0.2 s of a 0.5 s linear tween is 0.4 of the way.
    EXPECT_NEAR(unscaled.LocalScale().x, 0.4f, 1e-5f);

    Engine::Time::SetTimeScale(1.0f);
    // Another 0.1 s: the scaled tween has now had 0.1 / 0.5 = 0.2 of its time and the unscaled one
    // 0.3 / 0.5 = 0.6.
    engine.StepFrames(5);
    EXPECT_NEAR(scaled.LocalScale().x, 0.2f, 1e-5f);
    EXPECT_NEAR(unscaled.LocalScale().x, 0.6f, 1e-5f);
}

TEST_F(TweenTest, TimeCountsFromTheFrameTheTweenWasMadeIn) {
    // Made between frames: the next frame's time counts.
    auto& outside = MakeObject("outside");
    Tween::LocalMoveX(outside, 1.0f, 0.1f).SetEase(Ease::Linear);
    // Made during a frame's Update: that frame's time is already spent.
    auto& inside = MakeObject("inside");
    inside.gameObject().AddComponent<StartsTweenInUpdate>();

    engine.Step();
    EXPECT_NEAR(outside.LocalPosition().x, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(inside.LocalPosition().x, 0.0f);
    // After five frames the outside tween is complete, while the inside one has had four and
    // stands at 0.8. It needs one frame more.
    engine.StepFrames(4);
    EXPECT_FLOAT_EQ(outside.LocalPosition().x, 1.0f);
    EXPECT_NEAR(inside.LocalPosition().x, 0.8f, 1e-5f);
    engine.Step();
    EXPECT_FLOAT_EQ(inside.LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, CompletionRunsOnceAtTheEndValueAndAChainedTweenFollows) {
    auto& button = MakeObject("button");
    int popped = 0;
    int settled = 0;
    std::vector<float> scales;
    // The callback starts the second tween while the first is still completing, so making a tween
    // from inside a callback has to work.
    Tween::Scale(button, 1.05f, 0.1f).SetEase(Ease::OutQuad).OnComplete([&] {
        ++popped;
        EXPECT_FLOAT_EQ(button.LocalScale().x, 1.05f);
        Tween::Scale(button, 1.0f, 0.1f).SetEase(Ease::InQuad).OnComplete([&] { ++settled; });
    });
    for (int i = 0; i < 20; ++i) {
        engine.Step();
        scales.push_back(button.LocalScale().x);
    }
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_FLOAT_EQ(scales[4], 1.05f);  // 0.1 s
    EXPECT_GT(scales[6], 1.0f);
    // The first tween fills frames 1 to 5 and the chained one frames 6 to 10, so index 9 holds its
    // end value.
    EXPECT_FLOAT_EQ(scales[9], 1.0f);   // 0.2 s
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweensWithoutCallbacks) {
    auto& a = MakeObject("a");
    auto& b = MakeObject("b");
    int completions = 0;
    Tween::Scale(a, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween::LocalMove(a, Vector3{1, 1, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tween::Scale(b, 2.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    engine.Step();
    // Kept to show that a kill leaves the target at its current value, neither put back nor moved
    // to the end.
    const Vector3 aScale = a.LocalScale();

    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    // Ten frames are 0.2 s, enough for the 0.1 s tween of b to finish. Its completion is the only
    // one counted.
    engine.StepFrames(10);
    EXPECT_EQ(a.LocalScale(), aScale);
    EXPECT_FLOAT_EQ(b.LocalScale().x, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Kill(a), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCallback) {
    auto& a = MakeObject("a");
    int completions = 0;
    auto handle = Tween::LocalMoveY(a, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    engine.Step();
    EXPECT_TRUE(handle.IsActive());
    // Passing true writes the end value and runs OnComplete before Kill returns, as no step
    // follows before the checks.
    handle.Kill(true);
    EXPECT_FLOAT_EQ(a.LocalPosition().y, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);  // a handle to a finished tween is harmless
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillOnAGameObjectReachesItsTransformAndComponentsById) {
    auto& obj = MakeObject("panel");
    auto& group = obj.gameObject().AddComponent<Fadeable>();
    auto& other = MakeObject("other");
    Tween::Scale(obj, 0.0f, 1.0f);
    Tween::Fade(group, 0.0f, 1.0f);
    Tween::Scale(other, 0.0f, 1.0f).SetId("blink");
    Tween::LocalMoveX(other, 5.0f, 1.0f).SetId("slide");
    // The two tweens have different targets, the transform and the Fadeable, yet both belong to
    // this object.
    EXPECT_EQ(Tween::KillOn(obj.gameObject()), 2);
    EXPECT_EQ(Tween::KillById("blink"), 1);
    // Only the tween with the id "slide" is left.
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedSilently) {
    auto& doomed = MakeObject("doomed");
    bool completed = false;
    Tween::Scale(doomed, 2.0f, 0.1f).OnComplete([&] { completed = true; });
    auto& survivor = MakeObject("survivor");
    Tween::Scale(survivor, 2.0f, 0.1f);
    engine.Step();
    Engine::Destroy(&doomed.gameObject());
    // No step has run since Destroy, so the tween has to stop counting as soon as its object is
    // destroyed.
    EXPECT_EQ(Tween::ActiveCount(), 1);
    engine.StepFrames(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_FLOAT_EQ(survivor.LocalScale().x, 2.0f);
}

TEST_F(TweenTest, DelayPostponesTheStartValueAndTheStartCallback) {
    auto& label = MakeObject("label");
    int started = 0;
    // The delay and the tween each take five frames.
    Tween::LocalMoveX(label, 10.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.1f).OnStart([&] { ++started; });
    engine.StepFrames(4);
    label.SetLocalPosition({5.0f, 0.0f, 0.0f});  // moved during the delay: the tween starts from here
    EXPECT_EQ(started, 0);
    engine.Step();  // 0.1 s: the delay is over
    EXPECT_EQ(started, 1);
    // The delay used up all the time so far, so the tween has started but not yet moved from its
    // start value.
    EXPECT_FLOAT_EQ(label.LocalPosition().x, 5.0f);
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(label.LocalPosition().x, 10.0f);
    EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    auto& finite = MakeObject("finite");
    auto& endless = MakeObject("endless");
    int completions = 0;
    // Two yoyo loops are one leg up and one leg down, so the tween ends where it began, and
    // completion runs once after both legs, not once per leg.
    Tween::LocalMoveY(finite, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    Tween::LocalMoveY(endless, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(finite.LocalPosition().y, 1.0f);
    engine.StepFrames(2);
    // Seven frames are 0.04 s into the second leg, so the value has come down from 1 to 0.6.
    EXPECT_NEAR(finite.LocalPosition().y, 0.6f, 1e-4f);
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(finite.LocalPosition().y, 0.0f);
    EXPECT_EQ(completions, 1);

    // Ten frames have already run, so 990 more make 1000, or 200 legs of five frames. An even
    // number of legs means the next one rises, and two frames into it give 0.4.
    engine.StepFrames(990 + 2);  // 200 legs in all, then two frames into a rising one
    EXPECT_NEAR(endless.LocalPosition().y, 0.4f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(endless));
}

TEST_F(TweenTest, ShakeFromAnOffsetSwingsAcrossTheEndAndSettlesOnIt) {
    auto& sprite = MakeObject("sprite");
    float lowest = 1.0f;
    Tween::LocalMove(sprite, Vector3::Zero(), 0.1f).From({0.05f, 0.0f, 0.0f}).SetEase(Ease::Shake);
    EXPECT_FLOAT_EQ(sprite.LocalPosition().x, 0.05f);  // From writes the start value at once
    // The position is 0.05 * (1 - e) for an eased value e, so it turns negative whenever e passes
    // 1. With three swings, e at t = 0.2 is about 1.65, which puts x near -0.03.
    for (int i = 0; i < 5; ++i) {
        engine.Step();
        lowest = std::min(lowest, sprite.LocalPosition().x);
    }
    EXPECT_LT(lowest, 0.0f);
    EXPECT_FLOAT_EQ(sprite.LocalPosition().x, 0.0f);
}

TEST_F(TweenTest, FadeWorksOnAnAlphaFieldAndOnAColourKeepingItsChannels) {
    auto& group = MakeObject("group").gameObject().AddComponent<Fadeable>();
    Tinted tinted;
    Tween::Fade(group, 0.2f, 0.1f);
    // The tween writes to a local struct, so the component is named as the object it belongs to.
    Tween::Fade(tinted, 0.0f, 0.1f).SetTarget(&group);
    auto& painted = group.gameObject().AddComponent<Painted>();
    Tween::ColorTo(painted, Engine::Color::Black(), 0.1f);
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(group.alpha, 0.2f);
    EXPECT_EQ(painted.Color(), Engine::Color::Black());
    // Only alpha has reached its end value. Red, green and blue are as they were at the start.
    EXPECT_EQ(tinted.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST_F(TweenTest, ValueTweenOfAColourWithATarget) {
    auto& owner = MakeObject("owner");
    Engine::Color c = Engine::Color::Black();
    // The value lives in a local reached through the getter and setter, and owner serves only as
    // the tween's target.
    Tween::To(owner, [&] { return c; }, [&](Engine::Color v) { c = v; }, Engine::Color::White(), 0.1f)
        .SetEase(Ease::Linear);
    engine.StepFrames(2);
    EXPECT_NEAR(c.r, 0.4f, 1e-5f);
    // Black and white both have alpha 1, so it must not change on the way.
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    Testing::LogCapture log;
    auto& a = MakeObject("a");
    auto& b = MakeObject("b");
    // Lasts a single frame, so the exception is thrown in the first step, while the tween of b
    // still has four frames to go.
    Tween::Scale(a, 2.0f, 0.02f).OnComplete([] { throw std::runtime_error("boom"); });
    Tween::Scale(b, 2.0f, 0.1f);
    engine.StepFrames(5);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_FLOAT_EQ(b.LocalScale().x, 2.0f);
}

}  // namespace
