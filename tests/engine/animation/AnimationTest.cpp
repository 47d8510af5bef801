/*
 * Plays a short clip through the Animation component in a stepped engine and reads the results
 * back from the scene objects. The fixture holds the engine and one shared clip, which scales the
 * player's own object and switches a child called "label". Tests add the clip to a player, start
 * it, step whole frames and compare values with the time that must have passed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationProperty.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Animation;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimationProperty;

// Five of these frames cover the 0.1 s scale curve, so a playing clip adds 0.2 to the scale per
// frame.
Testing::EngineHarness::Options FiftyHertz() {
    Testing::EngineHarness::Options o;
    o.frameSeconds = 0.02f;
    return o;
}

// Plays the spawn clip whenever it is enabled, as a brick does.
struct PlaysOnEnable : Engine::Component {
    void OnEnable() override { GetComponent<Animation>()->Play("brick_spawn"); }
};

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        // An empty path targets the object that carries the player; "label" names a child. Where a
        // test has no such child, the scale curve still plays.
        spawn->AddCurve("", AnimationCurve::Linear(0.0f, 0.0f, 0.1f, 1.0f), AnimationProperty::LocalScaleXY());
        spawn->AddCurve("label", AnimationCurve({{0.0f, 0.0f}, {0.06f, 1.0f}}, Engine::CurveInterpolation::Constant),
                        AnimationProperty::Active());
    }

    Testing::EngineHarness engine{FiftyHertz()};
    std::shared_ptr<AnimationClip> spawn = std::make_shared<AnimationClip>("brick_spawn");
};

TEST_F(AnimationTest, PlaysAClipByNameToItsEndAndHoldsTheLastValues) {
    auto& brick = engine.Scene().CreateObject("brick");
    auto& label = engine.Scene().CreateObject("label", &brick.transform());
    auto& player = brick.AddComponent<Animation>();
    player.AddClip(spawn);
    ASSERT_TRUE(player.Play("brick_spawn"));

    // Play was called between frames, so this step already advances the clip: 0.02 / 0.1 gives
    // 0.2. The label stays off until its key at 0.06 s, reached on the third frame.
    engine.Step();
    EXPECT_NEAR(brick.transform().LocalScale().x, 0.2f, 1e-5f);
    EXPECT_FALSE(label.ActiveSelf());
    engine.StepFrames(2);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_TRUE(player.IsPlaying("brick_spawn"));
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(brick.transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(player.IsPlaying());

    brick.transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(brick.transform().LocalScale().x, 3.0f);  // a stopped clip writes nothing
}

TEST_F(AnimationTest, PlayFromOnEnableInAFrameStartsFromZeroAndRestartsOnEveryEnable) {
    auto& brick = engine.Scene().CreateObject("brick");
    // Inactive while it is put together, so that OnEnable first runs when the activator switches
    // the object on, with player and clip in place.
    brick.SetActive(false);
    brick.AddComponent<Animation>().AddClip(spawn);
    brick.AddComponent<PlaysOnEnable>();
    engine.Step();

    struct Activator : Engine::Component {
        void Update() override {
            if (target) target->SetActive(true);
            // Cleared after one use, so the later off and on is the test's own doing.
            target = nullptr;
        }
        Engine::GameObject* target = nullptr;
    };
    engine.Scene().CreateObject("activator").AddComponent<Activator>().target = &brick;
    engine.Step();  // activated during Update: the clip is sampled at 0 this frame
    EXPECT_FLOAT_EQ(brick.transform().LocalScale().x, 0.0f);
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(brick.transform().LocalScale().x, 1.0f);

    // Done between frames, so the replay has advanced by 0.02 s after the next step. A clip that
    // had not restarted would still show 1.
    brick.SetActive(false);
    brick.SetActive(true);
    engine.Step();
    EXPECT_NEAR(brick.transform().LocalScale().x, 0.2f, 1e-5f);
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndPlaysNothing) {
    Testing::LogCapture capture;
    auto& player = engine.Scene().CreateObject("x").AddComponent<Animation>();
    EXPECT_FALSE(player.Play("missing"));
    // Without a name there is no clip to fall back on either, so this fails too.
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(capture.Contains("'missing'"));
}

TEST_F(AnimationTest, StandsStillAtTimeScaleZero) {
    auto& object = engine.Scene().CreateObject("x");
    auto& player = object.AddComponent<Animation>();
    player.AddClip(spawn);
    // With no name given, the one added clip plays.
    player.Play();
    Engine::Time::SetTimeScale(0.0f);
    engine.StepFrames(10);
    // The scale is the clip's value at time 0: frames without scaled time still sample the clip
    // but never bring it to its end.
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 0.0f);
    EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
