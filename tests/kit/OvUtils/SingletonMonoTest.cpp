/*
 * Checks the kit's three ways of making a single object: a component kept across scenes, a
 * component looked up in the scenes on each load, and a plain object outside any scene. The
 * fixture builds an engine and kit state per test, and a file-wide counter records how often
 * Keeper's AwakeSingleton hook ran. Since destruction and scene loading take effect through
 * frames, the tests step the engine between acting and checking.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

// Outside the class because the singleton code makes the Keeper itself; SetUp resets it, or counts
// would carry over from one test to the next.
int awakeSingletonCalls = 0;

class Keeper final : public OvKit::SingletonMono<Keeper> {
protected:
    void AwakeSingleton() override { ++awakeSingletonCalls; }
};

class Loadable final : public OvKit::LoadableGameobject<Loadable> {};

struct Simple : OvKit::SingletonSimple<Simple> {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

class SingletonMonoTest : public ::testing::Test {
protected:
    void SetUp() override { awakeSingletonCalls = 0; }
    // Declared before the kit state, so the engine is built first and torn down last.
    Testing::EngineHarness engine;
    Testing::KitState kit;
};

TEST_F(SingletonMonoTest, FirstAccessMakesOneKeptObjectNamedAfterTheType) {
    Keeper* k = Keeper::instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->gameObject().Name(), "Keeper");
    EXPECT_EQ(&k->gameObject().Scene(), &engine.Runtime().PersistentScene());
    EXPECT_EQ(k->transform().Position(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(k->transform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(Keeper::instance(), k);
    EXPECT_EQ(awakeSingletonCalls, 1);
}

TEST_F(SingletonMonoTest, ASecondCopyDestroysItsWholeObject) {
    Keeper* first = Keeper::instance();
    engine.Runtime().Scenes().Register("withCopy", [](Engine::Scene& s) { s.CreateObject("copy").AddComponent<Keeper>(); });
    engine.Runtime().Scenes().LoadScene("withCopy");
    engine.Step();
    EXPECT_EQ(Keeper::instance(), first);
    // The copy was the scene's sole object, so a count of 0 shows that its game object went, not
    // just the component. The awake count staying at 1 shows that the hook did not run for the
    // copy.
    EXPECT_EQ(engine.Scene().ObjectCount(), 0u);
    EXPECT_EQ(awakeSingletonCalls, 1);
}

TEST_F(SingletonMonoTest, NotRemadeInTheFrameOfItsDestructionButOnTheNext) {
    engine.StepFrames(2);  // game time above 0
    Keeper* first = Keeper::instance();
    struct Killer : Engine::Component {
        Keeper* target = nullptr;
        Keeper* seenAfter = reinterpret_cast<Keeper*>(1);
        void Update() override {
            if (!target) return;
            Engine::Destroy(&target->gameObject());
            // Cleared after one use, so later frames don't destroy through a pointer whose object
            // is gone.
            target = nullptr;
        }
        void LateUpdate() override {}
    };
    auto& killer = engine.Scene().CreateObject("killer").AddComponent<Killer>();
    killer.target = first;
    engine.Step();  // destroyed at the end of this frame
    EXPECT_EQ(Keeper::instance(), nullptr) << "same game time as the destruction";
    // This step moves game time past the moment of destruction, which is what allows a new Keeper;
    // the second awake counted below belongs to it.
    engine.Step();
    EXPECT_NE(Keeper::instance(), nullptr);
    EXPECT_EQ(awakeSingletonCalls, 2);
}

TEST_F(SingletonMonoTest, LoadableSearchesEveryTime) {
    Loadable* a = Loadable::Load();
    EXPECT_EQ(a->gameObject().Name(), "Loadable");
    EXPECT_EQ(Loadable::Load(), a) << "one in the scenes is returned unchanged";
    // Deactivated, not destroyed: the first object still exists while the second is made, so the
    // two pointers can be compared.
    a->gameObject().SetActive(false);
    Loadable* b = Loadable::Load();
    EXPECT_NE(a, b) << "an inactive one is not found, so another is made";
    EXPECT_EQ(b->gameObject().Name(), "Loadable");
}

TEST_F(SingletonMonoTest, SimpleSingletonAwakesOnce) {
    Simple& s = Simple::Instance();
    EXPECT_EQ(&Simple::Instance(), &s);
    EXPECT_EQ(s.awakes, 1);
}

}  // namespace
