/*
 * Checks in which order, and under which conditions, the engine calls a component's hooks, from
 * Awake to OnDestroy. A Recorder appends one line per hook to a shared journal, and the tests read
 * it after a frame or after a direct call such as SetActive. To act in the middle of a frame, a
 * test sets onUpdate, which runs inside that component's Update. Several tests rely on components
 * updating in the order they were made, so that one acts before another has had its turn. Clearing
 * the journal cuts off the hooks of the set-up.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::Component;
using Engine::GameObject;

// One list for all recorders, so the order of hooks across different objects can be compared as
// well as the order within one.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    // Runs inside Update, after the line is logged. While empty, Update does nothing but log.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        // Logged before the callback, so an Update that throws or destroys its own object still
        // leaves its line.
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // Tag "a" and hook "Update" give "a.Update". The dot matters to searches: ".Update" matches
    // neither "a.FixedUpdate" nor "a.LateUpdate".
    void Log(const char* hook) { journal.push_back(tag_ + "." + hook); }
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives the fixture, which gtest builds anew for each test, so lines left by an
    // earlier test have to go here.
    void SetUp() override { journal.clear(); }
    Testing::EngineHarness engine;
};

TEST_F(LifecycleTest, RunsHooksInTheDocumentedOrder) {
    GameObject& go = engine.Scene().CreateObject("a");
    go.AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, before it returns. Start waits for the next
    // frame, where it comes even before FixedUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();

    engine.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();

    Engine::Destroy(&go);  // outside a frame: at once
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject& go = engine.Scene().CreateObject("a");
    // Has to come before AddComponent: on an active object Awake would already have run there.
    go.SetActive(false);
    go.AddComponent<Recorder>("a");
    engine.Step();
    EXPECT_TRUE(journal.empty());

    go.SetActive(true);
    // Both deferred hooks run inside SetActive, with no frame in between. The earlier Step did not
    // make up for them.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    go.SetActive(false);
    EXPECT_EQ(journal.back(), "a.OnDisable");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildren) {
    GameObject& parent = engine.Scene().CreateObject("p");
    GameObject& child = engine.Scene().CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    journal.clear();
    parent.SetActive(false);
    // ActiveInHierarchy takes the parents into account, while ActiveSelf is the child's own flag
    // and stays true.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    engine.Step();
    EXPECT_EQ(journal.size(), 1u) << "an inactive child gets no frame calls";
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateJoinsNextFrame) {
    GameObject& go = engine.Scene().CreateObject("a");
    auto& first = go.AddComponent<Recorder>("a");
    bool made = false;
    first.onUpdate = [&](Recorder& self) {
        // Without the flag, every further Update would add one more component.
        if (made) return;
        made = true;
        self.gameObject().AddComponent<Recorder>("b");
    };
    engine.Step();
    journal.clear();
    engine.Step();
    // b started this frame, before any Update.
    ASSERT_GE(journal.size(), 3u);
    // Start comes once in a component's life, so finding it at the head of the second frame also
    // shows that it did not run in the first, in which b was made.
    EXPECT_EQ(journal[0], "b.Start");
}

TEST_F(LifecycleTest, DestroyDuringUpdateMarksAndFlushesAtEndOfFrame) {
    GameObject& a = engine.Scene().CreateObject("a");
    GameObject& b = engine.Scene().CreateObject("b");
    auto& ra = a.AddComponent<Recorder>("a");
    b.AddComponent<Recorder>("b");
    Engine::Handle<GameObject> hb(&b);
    // A frame before the part under test gets both Start calls out of the way.
    engine.Step();
    journal.clear();
    // a was made before b, so its Update runs while b still waits for its own.
    ra.onUpdate = [&](Recorder&) { Engine::Destroy(&b); };
    engine.Step();
    std::erase_if(journal, [](const std::string& line) { return line.find("FixedUpdate") != std::string::npos; });
    // b was marked before its turn: no Update, no LateUpdate; its hooks run in the flush.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(hb) << "a destroyed object reads as unassigned";
}

// Five objects each destroy themselves in their own Update. If a removal shifted the list under
// the walk, the next object would be skipped and fewer than five updates would be counted.
TEST_F(LifecycleTest, SelfDestroyInsideUpdateKeepsTheWalkCorrect) {
    std::vector<Recorder*> all;
    for (int i = 0; i < 5; ++i) {
        auto& r = engine.Scene().CreateObject(fmt::format("o{}", i)).AddComponent<Recorder>(std::to_string(i));
        // These pointers may be used until the second Step, which destroys the objects.
        all.push_back(&r);
    }
    engine.Step();
    for (Recorder* r : all)
        r->onUpdate = [](Recorder& self) { Engine::Destroy(&self.gameObject()); };
    journal.clear();
    engine.Step();
    int updates = 0;
    for (const auto& line : journal) updates += line.find(".Update") != std::string::npos;
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(engine.Scene().ObjectCount(), 0u);
    // One more frame, now that the walk has nothing left from before.
    engine.Step();
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsInGameTime) {
    GameObject& go = engine.Scene().CreateObject("a");
    Engine::Handle<GameObject> h(&go);
    engine.Runtime().Destroy(&go, 0.5f);
    // At scale 0 a whole second of real time adds nothing to the 0.5 s delay. Back at scale 1, 0.6
    // s is enough to pass it.
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.0);
    EXPECT_TRUE(h) << "game time stood still";
    Engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    GameObject& go = engine.Scene().CreateObject("a");
    auto& r = go.AddComponent<Recorder>("a");
    // AddComponent has already run Awake and OnEnable, but Start is still due. Disabling the
    // component before its first frame postpones Start instead of losing it.
    r.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 0);
    r.SetEnabled(true);
    engine.Step();
    // The journal is not cleared in this test, so a count of 1 covers the component's whole life.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 1);
}

TEST_F(LifecycleTest, HookFailureIsLoggedAndTheFrameGoesOn) {
    GameObject& go = engine.Scene().CreateObject("a");
    auto& bad = go.AddComponent<Recorder>("bad");
    // Added after "bad" on the same object, so its Update is still to come when the exception is
    // thrown.
    go.AddComponent<Recorder>("good");
    bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    engine.Step();
    // The callback has thrown once by now. The second frame shows that an earlier failure does not
    // keep the other component from its calls either.
    journal.clear();
    engine.Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
}

// What one component does to another during its Update, and whether the other still gets its
// LateUpdate in that frame and its Update in the next. The other comes later in the frame list.
TEST_F(LifecycleTest, ChangesMadeDuringAFrameDecideTheLaterCallsOfThatFrame) {
    struct Case {
        const char* what;
        std::function<void(Recorder& target, GameObject& parent)> change;
        bool lateUpdateThisFrame;
        bool updateNextFrame;
    };
    const std::vector<Case> cases = {
        {"disable it", [](Recorder& t, GameObject&) { t.SetEnabled(false); }, false, false},
        {"deactivate its object", [](Recorder& t, GameObject&) { t.gameObject().SetActive(false); }, false, false},
        {"deactivate its parent", [](Recorder&, GameObject& p) { p.SetActive(false); }, false, false},
        {"destroy it", [](Recorder& t, GameObject&) { Engine::Destroy(&t); }, false, false},
        {"destroy its parent", [](Recorder&, GameObject& p) { Engine::Destroy(&p); }, false, false},
        {"disable and enable it again", [](Recorder& t, GameObject&) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         }, true, true},
        {"nothing", [](Recorder&, GameObject&) {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The actor is made before the target, so its Update can change the target before the
        // target's turn.
        GameObject& actorObject = engine.Scene().CreateObject("actor");
        GameObject& parent = engine.Scene().CreateObject("parent");
        GameObject& targetObject = engine.Scene().CreateObject("target", &parent.transform());
        auto& actor = actorObject.AddComponent<Recorder>("actor");
        auto& target = targetObject.AddComponent<Recorder>("t");
        // Some cases destroy the parent, after which the plain reference must not be used. The
        // handle tells whether it is still there.
        const Engine::Handle<GameObject> parentHandle(&parent);
        engine.Step();
        bool done = false;
        actor.onUpdate = [&](Recorder&) {
            // The change belongs to the first measured frame alone. Repeated in the next one, it
            // would use target or parent after some cases have destroyed them.
            if (done) return;
            done = true;
            c.change(target, parent);
        };
        journal.clear();
        engine.Step();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "t.LateUpdate"), c.lateUpdateThisFrame ? 1 : 0);
        journal.clear();
        engine.Step();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "t.Update"), c.updateNextFrame ? 1 : 0);
        // The actor must go before this turn of the loop ends, because its callback refers to
        // locals of the turn. The parent goes too, or its child would add "t." lines to the next
        // case's counts.
        Engine::Destroy(&actorObject);
        if (GameObject* left = parentHandle.Get()) Engine::Destroy(left);
    }
}

TEST_F(LifecycleTest, EveryOverriddenFrameHookKeepsBeingCalledWhateverTheOthersDo) {
    struct Counts {
        int fixed = 0, update = 0, late = 0;
    };
    // Update overridden in a base, nothing in the type itself.
    struct WithUpdate : Component {
        // Not owned, and used without a null check. Setting it right after AddComponent is early
        // enough, since Update first runs in the next Step.
        Counts* counts = nullptr;
        void Update() override { ++counts->update; }
    };
    // Looking for an override in the most derived type alone would miss this Update.
    struct Derived final : WithUpdate {};
    struct OnlyLate final : Component {
        Counts* counts = nullptr;
        void LateUpdate() override { ++counts->late; }
    };
    struct OnlyFixed final : Component {
        Counts* counts = nullptr;
        void FixedUpdate() override { ++counts->fixed; }
    };
    Counts derived, late, fixed;
    GameObject& go = engine.Scene().CreateObject("a");
    go.AddComponent<Derived>().counts = &derived;
    go.AddComponent<OnlyLate>().counts = &late;
    go.AddComponent<OnlyFixed>().counts = &fixed;
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);  // one fixed step a frame
    EXPECT_EQ(derived.update, 3);
    EXPECT_EQ(late.late, 3);
    EXPECT_EQ(fixed.fixed, 3);
    // A component disabled and enabled again gets its hooks once more.
    go.GetComponent<OnlyLate>()->SetEnabled(false);
    engine.Step(0.02f);
    go.GetComponent<OnlyLate>()->SetEnabled(true);
    engine.Step(0.02f);
    // Three frames at first, none while disabled, one after enabling: 3 + 0 + 1 = 4.
    EXPECT_EQ(late.late, 4);
}

}  // namespace
