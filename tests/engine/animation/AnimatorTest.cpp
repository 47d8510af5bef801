/*
 * Drives Animator state machines frame by frame and checks states, scale values and hook order.
 * Each test builds a controller of states, parameters and transitions, hands it to an animator
 * through MakeAnimator, then steps the engine. Requests such as SetTrigger, SetBool and Play only
 * take effect in a later step, so the tests step before they look at the state. A newly entered
 * state is sampled at its start in that same frame and gains time from the next one on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationProperty.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimationProperty;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::AnimatorStateInfo;

// A ScaleClip of 0.1 s therefore lasts five frames after the frame that enters its state.
Testing::EngineHarness::Options FiftyHertz() {
    Testing::EngineHarness::Options o;
    o.frameSeconds = 0.02f;
    return o;
}

// A clip of 0.1 s that scales x and y from `from` to `to`.
std::shared_ptr<AnimationClip> ScaleClip(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddCurve("", AnimationCurve::Linear(0.0f, from, 0.1f, to), AnimationProperty::LocalScaleXY());
    return clip;
}

// Writes "enter X", "exit X" into a shared log.
struct Recorder : Engine::StateMachineBehaviour {
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { log_->push_back("enter " + std::string(s.name)); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { log_->push_back("exit " + std::string(s.name)); }
    // Not owned: the vector has to stay alive for as long as hooks can run.
    std::vector<std::string>* log_;
};

struct DeactivateOnExit : Engine::StateMachineBehaviour {
    // Switches the object off in the middle of a transition, between the exit hook of one state
    // and the enter hook of the next.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { animator.gameObject().SetActive(false); }
};

class AnimatorTest : public ::testing::Test {
protected:

    // The controller is shared and const, so several animators can run from one. Current state,
    // parameter values and speed are set on the animator.
    Animator& MakeAnimator(const char* name, std::shared_ptr<const AnimatorController> controller) {
        auto& animator = engine.Scene().CreateObject(name).AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }

    Testing::EngineHarness engine{FiftyHertz()};
};

TEST_F(AnimatorTest, RunsOnTheClockItIsSetTo) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("grow", ScaleClip("grow", 0.0f, 1.0f));
    controller->AddState("done");
    // Exit time counts in clip lengths: 1.0 means the clip has played through once, here after 0.1
    // s.
    controller->AddTransition("grow", "done").ExitTime(1.0f);
    Animator& scaled = MakeAnimator("scaled", controller);
    Animator& unscaled = MakeAnimator("unscaled", controller);
    unscaled.SetUpdateMode(Animator::UpdateMode::UnscaledTime);

    // Set before the first step, so the scaled animator enters its state but gains no time at all.
    Engine::Time::SetTimeScale(0.0f);
    engine.StepFrames(3);  // enters at time 0, then 0.04 s of unscaled time
    EXPECT_TRUE(scaled.IsInState("grow"));
    EXPECT_FLOAT_EQ(scaled.transform().LocalScale().x, 0.0f);
    EXPECT_NEAR(unscaled.transform().LocalScale().x, 0.4f, 1e-5f);
    // Now the unscaled one has had five advancing frames, 0.1 s, and leaves for "done". That state
    // has no clip, so the scale stays at the last value, 1.
    engine.StepFrames(3);
    EXPECT_TRUE(scaled.IsInState("grow"));
    EXPECT_TRUE(unscaled.IsInState("done"));
    EXPECT_FLOAT_EQ(unscaled.transform().LocalScale().x, 1.0f);

    Engine::Time::SetTimeScale(1.0f);
    // The scaled animator entered "grow" long ago, so five frames are enough here, without one
    // more for entering.
    engine.StepFrames(5);
    EXPECT_TRUE(scaled.IsInState("done"));
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
    std::vector<std::string> log;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Hit");
    controller->AddState("idle");
    controller->AddState("hit", ScaleClip("bounce_hit", 1.2f, 1.0f)).AddBehaviour<Recorder>(&log);
    // Without CanTransitionToSelf the restart at the end of this test could not happen, as "hit"
    // would be both source and target.
    controller->AddAnyStateTransition("hit").If("Hit").CanTransitionToSelf(true);
    controller->AddTransition("hit", "idle").ExitTime(1.0f);
    Animator& animator = MakeAnimator("bonus", controller);
    // Lets the machine enter "idle" first, so that the trigger is what leads to "hit".
    engine.Step();

    animator.SetTrigger("Hit");
    animator.SetTrigger("Hit");  // setting it twice still fires once
    EXPECT_TRUE(animator.IsTriggerSet("Hit"));
    engine.Step();
    EXPECT_TRUE(animator.IsInState("hit"));
    EXPECT_FALSE(animator.IsTriggerSet("Hit"));
    // The first value of the clip, which shows that the new state is sampled at 0 in the frame of
    // the transition.
    EXPECT_FLOAT_EQ(animator.transform().LocalScale().x, 1.2f);
    // 0.2 s is twice the clip, and the log still holds one enter and one exit: the trigger was
    // used up and did not fire again.
    engine.StepFrames(10);
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_EQ(log, (std::vector<std::string>{"enter hit", "exit hit"}));

    // A trigger set while the state plays restarts it through the self transition.
    animator.SetTrigger("Hit");
    engine.Step();
    animator.SetTrigger("Hit");
    engine.Step();
    // Two entries from the first hit, then "enter hit" for the second, then the exit and enter of
    // the restart.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "exit hit");
    EXPECT_EQ(log[4], "enter hit");
}

TEST_F(AnimatorTest, BoolParameterSwitchesBetweenStatesBothWays) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("active");
    // Both ends are 0, so this clip holds the object at scale 0 for as long as the state lasts.
    controller->AddState("hidden", ScaleClip("hide", 0.0f, 0.0f));
    controller->AddState("shown", ScaleClip("show", 0.0f, 1.0f));
    controller->AddTransition("hidden", "shown").If("active");
    controller->AddTransition("shown", "hidden").IfNot("active");
    Animator& view = MakeAnimator("view", controller);
    // The bool starts out false, so several frames pass without a transition.
    engine.StepFrames(3);
    EXPECT_TRUE(view.IsInState("hidden"));

    view.SetBool("active", true);
    EXPECT_TRUE(view.IsInState("hidden"));  // nothing changes inside the call
    engine.Step();
    EXPECT_TRUE(view.IsInState("shown"));
    // The step before entered "shown" at 0; these five frames play its 0.1 s to the end.
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(view.transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(view.GetBool("active"));

    view.SetBool("active", false);
    engine.Step();
    EXPECT_TRUE(view.IsInState("hidden"));
    // The hide clip writes its 0 in the very frame of the switch, over the 1 left by "shown".
    EXPECT_FLOAT_EQ(view.transform().LocalScale().x, 0.0f);
}

TEST_F(AnimatorTest, ExitHooksRunBeforeEnterHooksAndMayDeactivateTheObject) {
    std::vector<std::string> log;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("active", true);
    controller->AddState("shown").AddBehaviour<Recorder>(&log);
    // The recorder is added first and logs "exit hiding" before the other behaviour switches the
    // object off.
    controller->AddState("hiding", ScaleClip("hide", 1.0f, 0.0f)).AddBehaviour<Recorder>(&log).AddBehaviour<DeactivateOnExit>();
    controller->AddState("gone").AddBehaviour<Recorder>(&log);
    controller->AddTransition("shown", "hiding").IfNot("active");
    controller->AddTransition("hiding", "gone").ExitTime(1.0f);
    Animator& popup = MakeAnimator("popup", controller);
    engine.Step();

    popup.SetBool("active", false);
    // The first frame enters "hiding", the next five play its 0.1 s and leave it, and one is
    // spare. "enter gone" is still logged although the exit hook has already switched the object
    // off.
    engine.StepFrames(7);
    EXPECT_EQ(log, (std::vector<std::string>{"enter shown", "exit shown", "enter hiding", "exit hiding", "enter gone"}));
    EXPECT_FALSE(popup.gameObject().ActiveSelf());

    // Made active again: the machine starts over from its default state; parameters stay.
    log.clear();
    // The bool still holds false from before; left so, it would let the fresh "shown" state move
    // on to "hiding".
    popup.SetBool("active", true);
    popup.gameObject().SetActive(true);
    engine.Step();
    EXPECT_TRUE(popup.IsInState("shown"));
    EXPECT_EQ(log, (std::vector<std::string>{"enter shown"}));
}

TEST_F(AnimatorTest, PlayJumpsByStateOrClipNameOnTheNextFrame) {
    Testing::LogCapture capture;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("idle");
    controller->AddState("spawn", ScaleClip("brick_spawn", 0.0f, 1.0f));
    Animator& animator = MakeAnimator("brick", controller);
    engine.Step();

    // This is the clip's name; the state is called "spawn". The 0.5 is a share of the clip, so it
    // starts at 0.05 s. The next step shows exactly 0.5, as the entering frame adds no time.
    animator.Play("brick_spawn", 0.5f);
    EXPECT_TRUE(animator.IsInState("idle"));
    engine.Step();
    EXPECT_TRUE(animator.IsInState("spawn"));
    EXPECT_NEAR(animator.transform().LocalScale().x, 0.5f, 1e-5f);

    animator.Play("idle");
    engine.Step();
    EXPECT_TRUE(animator.IsInState("idle"));
    animator.Play("nothing");
    animator.SetBool("nothing", true);
    // One line for the unknown state and one for the unknown parameter; neither call throws.
    EXPECT_EQ(capture.Count("'nothing'"), 2);
}

TEST_F(AnimatorTest, SpeedScalesTheStateTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("grow", ScaleClip("grow", 0.0f, 1.0f)).SetSpeed(0.5f);
    Animator& animator = MakeAnimator("a", controller);
    animator.SetSpeed(2.0f);
    // The two speeds multiply to 1, so 0.04 s of the 0.1 s clip has passed. The animator's speed
    // alone would give 0.8, the state's alone 0.2.
    engine.StepFrames(3);  // enter, then two frames at 2 x 0.5
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-5f);
}

}  // namespace
