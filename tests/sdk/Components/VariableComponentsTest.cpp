/*
 * Checks the components that tie shared variables to the rest of a scene: listeners that forward
 * values, a toggle binding that works both ways, and storages that load from and write to the
 * preferences. Variables are assets fetched by name, so a test changes one directly and watches
 * what the component does with it. The fixture's Make sets the fields before the object becomes
 * active, because activation already makes several of these components read them. The last test
 * covers a screen view, which is toggled directly.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "sdk/Runtime/UI/ScreenView.h"
#include "sdk/Runtime/Variables/BoolVariableListener.h"
#include "sdk/Runtime/Variables/BoolVariablePrefStorage.h"
#include "sdk/Runtime/Variables/BoolVariableToggle.h"
#include "sdk/Runtime/Variables/IntVariablePrefStorage.h"
#include "sdk/Runtime/Variables/StringVariableListener.h"
#include "sdk/Runtime/Variables/StringVariablePrefStorage.h"
#include "sdk/Runtime/Variables/TextIntVariableUpdateListener.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace MorvaneSDK::Variables;
using Text = std::optional<std::string>;

class VariableComponentsTest : public ::testing::Test {
protected:
    // Adds a component to a new object while it is inactive, wires it, then activates the
    // object, as a scene builder does (Awake and OnEnable run with the fields set).
    template <class C, class Wire>
    C& Make(const std::string& name, Wire wire) {
        Engine::GameObject& go = engine.Scene().CreateObject(name);
        go.SetActive(false);
        C& c = go.AddComponent<C>();
        wire(c);
        go.SetActive(true);
        return c;
    }

    Engine::PreferenceStore& Store() { return engine.Runtime().Prefs(); }

    Testing::EngineHarness engine;
};

TEST_F(VariableComponentsTest, TextIntListenerPushesDecimalTextWhileEnabled) {
    IntVariable& score = Engine::Assets::Get<IntVariable>("score");
    // Set before the listener exists, so the first text comes from enabling it and not from a
    // change.
    score.Value(-12);
    std::vector<std::string> texts;
    auto& label = Make<MorvaneSDK::TextIntVariableUpdateListener>("label", [&](auto& c) {
        c.variable = &score;
        c.onUpdate.AddPersistentListener(MorvaneSDK::Events::Responses::StringResponseEvent::Callback(
            [&](Text t) { texts.push_back(t.value_or("?")); }));
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"-12"}));
    score.Value(7);
    label.SetEnabled(false);
    // 8 is written while the listener is disabled and goes unheard. Enabling it again pushes the
    // current value, so exactly one 8 arrives.
    score.Value(8);
    label.SetEnabled(true);
    EXPECT_EQ(texts, (std::vector<std::string>{"-12", "7", "8"}));
}

TEST_F(VariableComponentsTest, VariableListenersForwardOnEnableOnStartAndEveryChange) {
    BoolVariable& paused = Engine::Assets::Get<BoolVariable>("paused");
    std::vector<bool> heard;
    auto& listener = Make<BoolVariableListener>("listener", [&](auto& c) {
        c._variable = &paused;
        c.onChanged.AddListener(BoolVariable::Callback([&](bool v) { heard.push_back(v); }));
    });
    engine.Step();  // Start
    // One false comes from enabling in Make and the other from Start; the variable itself has not
    // changed yet.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    listener.SetEnabled(false);
    paused.Value(true);  // still forwarded while disabled
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
    // Destroying the object ends the subscription without waiting for a step: the next change
    // leaves the count at 3.
    Engine::Destroy(&listener.gameObject());
    paused.Value(false);
    EXPECT_EQ(heard.size(), 3u);

    StringVariable& status = Engine::Assets::Get<StringVariable>("status");
    std::vector<Text> texts;
    Make<StringVariableListener>("text", [&](auto& c) {
        c._variable = &status;
        c.onChanged.AddListener(StringVariable::Callback([&](Text t) { texts.push_back(t); }));
    });
    status.Value(Text{"Loading"});
    // The empty value is what the variable holds when the listener is enabled. No step has run, so
    // there is no second one from Start.
    EXPECT_EQ(texts, (std::vector<Text>{std::nullopt, Text{"Loading"}}));
}

TEST_F(VariableComponentsTest, ToggleAndVariableFollowEachOtherWithoutLooping) {
    BoolVariable& sound = Engine::Assets::Get<BoolVariable>("sound");
    sound.Value(true);
    int raises = 0;
    sound.AddListener(Engine::Action([&] { ++raises; }));
    Engine::GameObject& go = engine.Scene().CreateObjectWith<Engine::RectTransform>("toggle");
    Engine::Toggle& toggle = go.AddComponent<Engine::Toggle>();
    // Toggle and variable begin in disagreement, off against true, so that the check below shows
    // which side wins when the binding is enabled.
    toggle.SetIsOnWithoutNotify(false);
    auto& binding = Make<BoolVariableToggle>("binding", [&](auto& c) {
        c.toggle = &toggle;
        c.variable = &sound;
        // This is the toggle-to-variable half, wired by hand; the way from variable to toggle is
        // set up by the binding itself.
        toggle.onValueChanged.AddPersistentListener(
            Engine::BindableEvent<bool>::Callback::Bind<&BoolVariableToggle::OnToggle>(&c));
    });
    EXPECT_TRUE(toggle.IsOn());  // took the variable's value
    EXPECT_EQ(raises, 0);

    // The toggle's event writes false to the variable, which is one raise. The variable then sets
    // the toggle to a value it already has, so nothing comes back.
    toggle.SetIsOn(false);  // the player flips the toggle
    EXPECT_FALSE(sound.Value());
    EXPECT_EQ(raises, 1);
    sound.Value(true);  // code sets the variable
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(sound.Value());
    // The toggle's echo is a nested write, compared with the value remembered before the outer
    // write, so it raises once more; the toggle already agrees then, and the echo ends there.
    EXPECT_EQ(raises, 3);

    binding.SetEnabled(false);
    sound.Value(false);
    EXPECT_TRUE(toggle.IsOn());
}

// The preference-bound components: what each loads for a given stored entry, and what a later
// change writes (never flushed by them).
TEST_F(VariableComponentsTest, PrefStoragesLoadThenWriteBackChanges) {
    {
        SCOPED_TRACE("bool: an int above 0 is true; absent gives the default; writes 1 or 0");
        // 5 is a value the storage does not write itself, so finding it unchanged below shows that
        // loading leaves the entry as it was.
        Store().SetInt("vibrate", 5);
        BoolVariable& a = Engine::Assets::Get<BoolVariable>("vibrate");
        Make<BoolVariablePrefStorage>("a", [&](auto& c) {
            c._key = "vibrate";
            c._variable = &a;
        });
        EXPECT_TRUE(a.Value());
        EXPECT_EQ(Store().GetInt("vibrate"), 5);  // loading writes nothing
        a.Value(false);
        // The fallback of -1 makes sure that the 0 was really written and is not a missing entry.
        EXPECT_EQ(Store().GetInt("vibrate", -1), 0);

        BoolVariable& b = Engine::Assets::Get<BoolVariable>("music");
        b.DefaultValue(true);
        Make<BoolVariablePrefStorage>("b", [&](auto& c) {
            c._key = "music";
            c._variable = &b;
        });
        EXPECT_TRUE(b.Value());
        EXPECT_FALSE(Store().HasKey("music"));
    }
    {
        SCOPED_TRACE("text: absent leaves the default and writes nothing until a change");
        StringVariable& name = Engine::Assets::Get<StringVariable>("name");
        name.DefaultValue(Text{"Player"});
        Make<StringVariablePrefStorage>("s", [&](auto& c) {
            c._key = "name";
            c._variable = &name;
        });
        EXPECT_EQ(name.Value(), Text{"Player"});
        EXPECT_FALSE(Store().HasKey("name"));
        name.Value(Text{"Ada"});
        EXPECT_EQ(Store().GetString("name"), "Ada");
    }
    {
        SCOPED_TRACE("int: started by Init when not on awake, once");
        IntVariable& coins = Engine::Assets::Get<IntVariable>("coins");
        auto& storage = Make<IntVariablePrefStorage>("i", [&](auto& c) {
            c._key = "coins";
            c._variable = &coins;
            c.initializeOnAwake = false;
        });
        // With initializeOnAwake off the storage does not follow the variable yet, so this 3
        // leaves no entry.
        coins.Value(3);
        EXPECT_FALSE(Store().HasKey("coins"));  // not started: nothing written
        // No coins entry is stored, so the value passed to Init replaces the 3. The second Init
        // finds the storage started and changes nothing, so 50 is ignored.
        storage.Init(40);
        EXPECT_EQ(coins.Value(), 40);
        storage.Init(50);
        EXPECT_EQ(coins.Value(), 40);
        coins.Value(41);
        EXPECT_EQ(Store().GetInt("coins"), 41);
        // A stored entry beats the default: 9 is loaded although the variable's default is 1.
        Store().SetInt("gems", 9);
        IntVariable& gems = Engine::Assets::Get<IntVariable>("gems");
        gems.DefaultValue(1);
        Make<IntVariablePrefStorage>("g", [&](auto& c) {
            c._key = "gems";
            c._variable = &gems;
        });
        EXPECT_EQ(gems.Value(), 9);
    }
    EXPECT_GT(Store().PendingChanges(), 0u);  // none of them flushed
}

// Records the two hooks of the view, so a test can see how often each ran and not just the final
// state.
class CountingView : public MorvaneSDK::UI::ScreenView {
public:
    std::vector<std::string> calls;

protected:
    void OnShow() override { calls.push_back("show"); }
    void OnHide() override { calls.push_back("hide"); }
};

TEST_F(VariableComponentsTest, ScreenViewDrivesTheAnimatorParameterOnChangesOnly) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddBool("active");
    controller->AddState("idle");
    Engine::GameObject& go = engine.Scene().CreateObject("panel");
    Engine::Animator& animator = go.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    CountingView& view = go.AddComponent<CountingView>();
    view.animator = &animator;

    // A new view counts as hidden, so asking for hidden is no change and OnHide does not run.
    view.Toggle(false);  // already counted as hidden
    EXPECT_TRUE(view.calls.empty());
    view.Toggle(true);
    EXPECT_TRUE(animator.GetBool("active"));
    // A repeated request is dropped as well: the four calls to Toggle leave one show and one hide.
    view.Toggle(true);
    view.Toggle(false);
    EXPECT_FALSE(animator.GetBool("active"));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(view.IsVisible());
}

}  // namespace
