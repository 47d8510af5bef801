/*
 * Exercises small scene components one at a time: a test creates an object in the harness scene,
 * adds the component, sets its public fields, calls its action and looks at the effect. The
 * effects are read from the engine side, such as active flags, animator parameters, particle
 * counts, the active scene and captured log text. The fixture gives each test its own engine
 * harness.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "sdk/Runtime/Actions/ActionOpenURL.h"
#include "sdk/Runtime/Actions/LoadSceneByName.h"
#include "sdk/Runtime/Animator/Actions/ActionSetAnimatorBoolParam.h"
#include "sdk/Runtime/Animator/Actions/ActionSetAnimatorTrigger.h"
#include "sdk/Runtime/Animator/DeactivateOnExit.h"
#include "sdk/Runtime/Experiments/TestableEntrySelector.h"
#include "sdk/Runtime/Extensions/GameObjectExtensions.h"
#include "sdk/Runtime/Utils/ActionPlayParticles.h"
#include "sdk/Runtime/Utils/DontDestroyOnLoad.h"
#include "sdk/Runtime/Utils/SettingsEditor.h"
#include "sdk/Runtime/Variables/Actions/ActionToggleBoolVariable.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

class SceneActionsTest : public ::testing::Test {
protected:
    Engine::GameObject& Object(const std::string& name) { return engine.Scene().CreateObject(name); }
    Testing::EngineHarness engine;
};

TEST_F(SceneActionsTest, TestableEntrySelectorShowsTheMatchingStylesOrTheFirst) {
    struct Case {
        std::vector<std::string> styles;
        std::string style;
        std::vector<bool> active;
    };
    // Style matching is exact and case-sensitive. B shows the second object; Z and the lower-case
    // b match nothing, so the first is shown; two entries named B are both shown.
    const std::vector<Case> cases = {
        {{"A", "B", "C"}, "B", {false, true, false}},
        {{"A", "B", "C"}, "Z", {true, false, false}},
        {{"A", "B", "C"}, "b", {true, false, false}},
        {{"A", "B", "B"}, "B", {false, true, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        auto& selector = Object("selector").AddComponent<MorvaneSDK::Experiments::TestableEntrySelector>();
        std::vector<Engine::GameObject*> targets;
        for (const std::string& s : k.styles) {
            targets.push_back(&Object(s));
            selector.entries.push_back({s, targets.back()});
        }
        selector.Init(k.style);
        for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->ActiveSelf(), k.active[i]) << i;
    }
    // With no entries there is no first one to fall back to; Init logs a message and returns.
    Testing::LogCapture log;
    Object("empty").AddComponent<MorvaneSDK::Experiments::TestableEntrySelector>().Init("A");
    EXPECT_TRUE(log.Contains("[TestableEntrySelector][Init] Entries list is empty"));
}

TEST_F(SceneActionsTest, ToggleBoolVariableWritesThroughTheSetter) {
    auto& flag = Engine::Assets::Get<MorvaneSDK::Variables::BoolVariable>("flag");
    int raises = 0;
    flag.AddListener(Engine::Action([&] { ++raises; }));
    auto& action = Object("action").AddComponent<MorvaneSDK::Actions::ActionToggleBoolVariable>();
    action.variable = &flag;
    action.Flip();
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(raises, 1);
    // The flag is already true, so the setter sees no change and raises nothing; the count stays
    // at 1.
    action.SetValue(true);
    EXPECT_EQ(raises, 1);

    // Flip now tries to write false. The setter refuses, keeps true and logs the variable's name.
    flag.SetReadOnly(true);
    Testing::LogCapture log;
    action.Flip();
    EXPECT_TRUE(flag.Value());
    EXPECT_TRUE(log.Contains("Tried to set value on flag, but value is readonly!"));
}

TEST_F(SceneActionsTest, AnimatorActionsSetParametersAndDeactivateOnExitHidesTheObject) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddBool("open");
    controller->AddTrigger("close");
    // The animator starts in shown, the state added first. The behaviour sits on that state, so it
    // acts when the close transition leaves it.
    controller->AddState("shown").AddBehaviour<MorvaneSDK::Analytics::DeactivateOnExit>();
    controller->AddState("hidden");
    controller->AddTransition("shown", "hidden").If("close");
    Engine::GameObject& panel = Object("panel");
    auto& animator = panel.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    auto& setBool = panel.AddComponent<MorvaneSDK::Actions::ActionSetAnimatorBoolParam>();
    setBool.animator = &animator;
    setBool.variableName = "open";
    auto& setTrigger = panel.AddComponent<MorvaneSDK::Actions::ActionSetAnimatorTrigger>();
    // No parameter name is set here, unlike for the bool action, because SetTrigger takes it as an
    // argument.
    setTrigger.animator = &animator;

    setBool.SetValue(true);
    EXPECT_TRUE(animator.GetBool("open"));
    // The step shows that the bool alone moves nothing: the state is still shown before the
    // trigger is set.
    engine.Step();
    EXPECT_EQ(animator.CurrentStateName(), "shown");
    setTrigger.SetTrigger("close");
    engine.StepUntil(
        5, [&] { return !panel.ActiveSelf(); }, "the panel deactivates on leaving its state");
}

TEST_F(SceneActionsTest, PlayParticlesRestartsTheEffectOrDoesNothingWithoutOne) {
    Engine::GameObject& host = Object("vfx");
    auto& vfx = host.AddComponent<Engine::ParticleSystem>();
    // Stopped, yet holding five particles, the effect is in a state that a restart visibly
    // changes: the count drops to 0 and it plays again.
    vfx.Stop();
    vfx.Emit(5);
    auto& action = host.AddComponent<MorvaneSDK::Utils::ActionPlayParticles>();
    action.Do();  // not wired: nothing
    EXPECT_EQ(vfx.ParticleCount(), 5);
    action.vfx = &vfx;
    action.Do();
    EXPECT_EQ(vfx.ParticleCount(), 0);
    EXPECT_TRUE(vfx.IsPlaying());
}

TEST_F(SceneActionsTest, SmallComponents) {
    engine.Runtime().Scenes().Register("Next", [](Engine::Scene& scene) { scene.CreateObject("fresh"); });
    Engine::GameObject& kept = Object("kept");
    kept.AddComponent<MorvaneSDK::Utils::DontDestroyOnLoad>();
    // A handle rather than a reference, because the scene load destroys this object and the handle
    // then tests false.
    Engine::Handle<Engine::GameObject> dropped = &Object("dropped");
    Object("loader").AddComponent<MorvaneSDK::Actions::LoadSceneByName>().Do("Next");
    // The load takes effect within Do: no engine step runs before these checks.
    EXPECT_EQ(engine.Scene().Name(), "Next");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(&kept.Scene(), &engine.Runtime().PersistentScene());

    auto& open = kept.AddComponent<MorvaneSDK::Actions::ActionOpenURL>();
    open.url = "https://example.org/page";
    open.Do();
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://example.org/page");

    auto& switcher = kept.AddComponent<MorvaneSDK::Extensions::GameObjectExtensions>();
    // The argument is the inactive state, so true switches the object off. The second call has to
    // work on an object that is already inactive.
    switcher.SetInactive(true);
    EXPECT_FALSE(kept.ActiveSelf());
    switcher.SetInactive(false);
    EXPECT_TRUE(kept.ActiveSelf());

    EXPECT_EQ(MorvaneSDK::Utils::SettingsEditor::Instance(), nullptr);
}

}  // namespace
