/*
 * Checks that an ObjectPool makes a kept object look destroyed to the rest of the game, and a
 * taken one look newly made, although the object itself is reused. Keep runs OnDisable and
 * OnDestroy, empties handles and parks the object under the pool; Take runs Awake, OnEnable and
 * later Start again. Inside a frame Keep takes effect at the end of the frame, outside one at
 * once. Recorders write the hooks to a shared journal, and the last test uses it to compare
 * keeping a whole list with keeping its objects one by one.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::GameObject;
using Engine::Handle;
using Engine::ObjectPool;

// Shared by all recorders and cleared by the fixture, and by each run of the list test.
std::vector<std::string> journal;

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::function<void()> onUpdate;
    int lives = 0;  // counts Awake: a pooled component keeps its fields

protected:
    void Awake() override {
        // Counted over all lives of the object. A second Awake on the same component gives 2,
        // where a new component would show 1.
        ++lives;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { journal.push_back(tag_ + "." + hook); }
    std::string tag_;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // An object "tag" with a Recorder, and a child "tag-child" with one.
    GameObject& Make(const std::string& tag) {
        GameObject& o = engine.Scene().CreateObject(tag);
        o.AddComponent<Recorder>(tag);
        // The child is made after the parent's Recorder, so the parent's hooks come first in a
        // frame. Each Make adds two objects to the scene, which the object counts below rely on.
        engine.Scene().CreateObject(tag + "-child", &o.transform()).AddComponent<Recorder>(tag + "-child");
        return o;
    }

    // Must stay the first member: the two references below are initialised from it, in the order
    // they are declared.
    Testing::EngineHarness engine;
    GameObject& poolObject = engine.Scene().CreateObject("pool");
    ObjectPool& pool = poolObject.AddComponent<ObjectPool>();
};

TEST_F(ObjectPoolTest, KeptObjectLeavesPlayAtTheEndOfTheFrameAsADestroyedOneWould) {
    GameObject& holder = Make("h");
    GameObject& a = Make("a");
    Handle<GameObject> ha(&a);
    // One handle to the object and one to a component, as both must read as unassigned once the
    // object is kept.
    Handle<Recorder> hr(a.GetComponent<Recorder>());
    engine.Step();
    journal.clear();

    // h comes before a in the frame: a is marked before its turn.
    holder.GetComponent<Recorder>()->onUpdate = [&] { pool.Keep(a); };
    engine.Step();
    // Drops the lines of h and of h-child.
    std::erase_if(journal, [](const std::string& line) { return line.starts_with("h"); });
    // The whole family is disabled first, and only then do the OnDestroy calls follow. a logs no
    // Update, since it was marked before its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a-child.OnDisable", "a.OnDestroy", "a-child.OnDestroy"}));
    EXPECT_FALSE(ha) << "handles read as unassigned, as for a destroyed object";
    EXPECT_FALSE(hr);
    EXPECT_EQ(pool.Count(), 1u);
    // The plain reference still works where the handle does not, because the object is kept in
    // memory.
    EXPECT_TRUE(a.IsKept());
    EXPECT_FALSE(a.ActiveInHierarchy());
    EXPECT_EQ(a.transform().Parent(), &poolObject.transform());
    for (Recorder* r : engine.Runtime().FindObjectsOfType<Recorder>(true)) EXPECT_NE(&r->gameObject(), &a);

    // Otherwise h would hand a to the pool again in each of the next frames.
    holder.GetComponent<Recorder>()->onUpdate = nullptr;
    journal.clear();
    engine.StepFrames(2);
    std::erase_if(journal, [](const std::string& line) { return line.starts_with("h"); });
    EXPECT_TRUE(journal.empty()) << "a kept object gets no frame calls";
}

TEST_F(ObjectPoolTest, TakenObjectStartsOverAsANewOneWithANewIdentity) {
    GameObject& a = Make("a");
    GameObject& parent = engine.Scene().CreateObject("parent");
    engine.Step();
    const std::uint64_t idBefore = a.InstanceId();
    pool.Keep(a);  // outside a frame: at once
    journal.clear();

    EXPECT_EQ(pool.Take(&parent.transform()), &a);
    // Here each object gets both its hooks before its child's turn, unlike the leaving order,
    // which finishes OnDisable for all before the first OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a-child.Awake", "a-child.OnEnable"}));
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_FALSE(a.IsKept());
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(a.transform().Parent(), &parent.transform());
    EXPECT_NE(a.InstanceId(), idBefore);
    // The first Awake ran in AddComponent, the second in Take. The field was not reset in between.
    EXPECT_EQ(a.GetComponent<Recorder>()->lives, 2);
    Handle<GameObject> ha(&a);

    journal.clear();
    engine.Step();
    // Start is due again in the new life, for parent and child, before the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a-child.Start", "a.Update", "a-child.Update"}));
    EXPECT_EQ(ha.Get(), &a);
    EXPECT_EQ(pool.Take(nullptr), nullptr) << "nothing kept";
}

// A reused object must not keep the place in the frame it had in its earlier life: it runs after
// every object made before it was taken, as a new one would.
TEST_F(ObjectPoolTest, TakenObjectJoinsTheFrameAndTheListsAtTheEnd) {
    GameObject& a = Make("a");
    Make("b");
    engine.Step();
    pool.Keep(a);
    Make("c");
    // Taken after c was made, so a moves behind it although it was the first of the three to be
    // created.
    pool.Take(nullptr);
    journal.clear();
    engine.Step();
    std::vector<std::string> updates;
    for (const std::string& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, (std::vector<std::string>{"b.Update", "b-child.Update", "c.Update", "c-child.Update", "a.Update",
                                                 "a-child.Update"}));
    std::vector<std::string> found;
    for (Recorder* r : engine.Runtime().FindObjectsOfType<Recorder>()) found.push_back(r->gameObject().Name());
    EXPECT_EQ(found, (std::vector<std::string>{"b", "b-child", "c", "c-child", "a", "a-child"}));
}

TEST_F(ObjectPoolTest, AComponentAddedToAKeptObjectRunsOnceWhenItIsTaken) {
    GameObject& a = Make("a");
    pool.Keep(a);
    journal.clear();
    // Neither Awake nor OnEnable may run yet. Take has to bring this component in along with the
    // older one, and a count of 1 shows that it is neither left out nor listed twice.
    a.AddComponent<Recorder>("late");
    EXPECT_TRUE(journal.empty()) << "the kept object is inactive";
    pool.Take(nullptr);
    engine.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Update"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 1);
}

TEST_F(ObjectPoolTest, KeptObjectsGoWithThePoolAndAPoolGoneMeanwhileMeansDestroy) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    // Five objects: the pool's own, a, b and the two children. Four of them go, which leaves the
    // pool's object.
    const std::size_t objects = engine.Scene().ObjectCount();
    engine.Step();
    pool.Keep(a);
    Handle<GameObject> hb(&b);

    // The pool goes in the frame that b was handed to it: b is destroyed instead of kept.
    b.GetComponent<Recorder>()->onUpdate = [&] {
        // In a frame this is merely a request, so b is still in play when the pool is destroyed on
        // the next line.
        pool.Keep(b);
        // Destroys the component, not its object, so poolObject can still be asked for its
        // children afterwards.
        Engine::Destroy(&pool);
    };
    journal.clear();
    engine.Step();
    EXPECT_FALSE(hb);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.OnDestroy"), 1);
    // The journal was cleared after a was kept, so a second OnDestroy would show here.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 0) << "its hooks ran when it was kept";
    EXPECT_EQ(engine.Scene().ObjectCount(), objects - 4) << "b, a and their children: a pool that goes takes its objects";
    EXPECT_EQ(poolObject.transform().ChildCount(), 0);
}

TEST_F(ObjectPoolTest, AKeptObjectDestroyedDirectlyLeavesThePool) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    pool.Keep(a);
    pool.Keep(b);
    ASSERT_EQ(pool.Count(), 2u);
    // The pool must forget a at this point, or the next Take could hand out a destroyed object.
    Engine::Destroy(&a);
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(pool.Take(nullptr), &b);
    Engine::Destroy(&poolObject);
    // While kept, b was a child of the pool's object and would have gone with it. Take moved it
    // out, so b and b-child remain.
    EXPECT_EQ(engine.Scene().ObjectCount(), 2u) << "b and its child, taken out before the pool went";
}


// Keeping a list at once must end exactly as keeping its objects one by one: the same hooks in
// the same order, the same objects kept, each where it should be; outside a frame and inside
// one, for lists with repeats, gaps, children and their parents in either order, objects
// already kept, and more objects than go in one group.
TEST(ObjectPoolMany, KeepingAListEndsAsKeepingItsObjectsOneByOne) {
    // Indices into the objects made: 0..n-1 are "o<i>", each with a child "o<i>-child" at n + i.
    struct Case {
        const char* what;
        int objects;
        std::vector<int> list;  // -1: a null entry
        int keptBefore = -1;    // kept on its own first
    };
    std::vector<int> many;
    // Runs from 149 down to 0, so the objects are kept in the reverse of the order they were made
    // in.
    for (int i = 0; i < 150; ++i) many.push_back(149 - i);
    // With 2 objects, indices 0 and 1 are o0 and o1, and 2 and 3 are their children. So {0, 2, 1}
    // names o0, then o0-child, then o1.
    const std::vector<Case> cases = {
        {"plain", 3, {0, 1, 2}},
        {"repeated", 3, {0, 0, 2, 0}},
        {"a child after its parent", 2, {0, 2, 1}},
        {"a child before its parent", 2, {2, 0, 1}},
        {"null entries", 2, {-1, 0, -1, 1}},
        {"one kept already", 3, {1, 0, 2}, 1},
        {"more than a group", 150, many},
    };
    struct Outcome {
        std::vector<std::string> journal;
        std::vector<std::string> places;  // name: kept or not, and its parent
    };
    // Plays one case in an engine of its own, so both ways of keeping start from the same state.
    // "together" passes the list in one call; otherwise its entries go to the pool singly.
    auto run = [](const Case& c, bool together, bool inFrame) {
        journal.clear();
        Testing::EngineHarness engine;
        ObjectPool& pool = engine.Scene().CreateObject("pool").AddComponent<ObjectPool>();
        std::vector<GameObject*> made(2 * c.objects);
        for (int i = 0; i < c.objects; ++i) {
            const std::string tag = "o" + std::to_string(i);
            made[i] = &engine.Scene().CreateObject(tag);
            made[i]->AddComponent<Recorder>(tag);
            made[c.objects + i] = &engine.Scene().CreateObject(tag + "-child", &made[i]->transform());
            made[c.objects + i]->AddComponent<Recorder>(tag + "-child");
        }
        // Made last, so in a frame the other objects have had their Update before the driver keeps
        // them.
        GameObject& driver = engine.Scene().CreateObject("driver");
        auto& recorder = driver.AddComponent<Recorder>("driver");
        // Done before the first frame and before the journal is cleared, so the hooks of this
        // early Keep are not part of the outcome.
        if (c.keptBefore >= 0) pool.Keep(*made[c.keptBefore]);
        engine.Step();
        journal.clear();
        auto keep = [&] {
            std::vector<GameObject*> list;
            for (int k : c.list) list.push_back(k < 0 ? nullptr : made[k]);
            if (together) {
                pool.Keep(list);
            } else {
                // The single Keep takes a reference, so null entries are left out here, while the
                // list version receives them and has to pass over them itself.
                for (GameObject* o : list)
                    if (o) pool.Keep(*o);
            }
        };
        if (inFrame) {
            recorder.onUpdate = keep;
            engine.Step();
            recorder.onUpdate = nullptr;
        } else {
            keep();
        }
        std::erase_if(journal, [](const std::string& line) { return line.starts_with("driver"); });
        // A copy, because the next run clears the shared journal.
        Outcome out{journal, {}};
        for (GameObject* o : made) {
            // Read for listed and unlisted objects alike, so one kept by mistake would show too.
            // An object without a parent reads "under -".
            const Engine::Transform* parent = o->transform().Parent();
            out.places.push_back(o->Name() + (o->IsKept() ? " kept" : "") + " under " +
                                 (parent ? parent->gameObject().Name() : "-"));
        }
        return out;
    };
    for (const Case& c : cases) {
        for (bool inFrame : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (inFrame ? ", in a frame" : ", outside a frame"));
            const Outcome oneByOne = run(c, false, inFrame);
            const Outcome together = run(c, true, inFrame);
            // Two empty journals would compare equal and prove nothing.
            EXPECT_FALSE(oneByOne.journal.empty());
            EXPECT_EQ(together.journal, oneByOne.journal);
            EXPECT_EQ(together.places, oneByOne.places);
        }
    }
}

}  // namespace
