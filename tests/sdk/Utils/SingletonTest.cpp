/*
 * Checks three kinds of singleton: the plain Singleton made on first access, SingletonWithUpdate,
 * whose instances get their frame calls from one SingletonUpdateRunner component, and
 * SingletonMono, which adopts a component from the scene or creates one. Instances are held per
 * type and can outlast a test, so each test that makes them uses classes of its own. The update
 * tests write calls into a journal and clear it before the frame they judge.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "sdk/Runtime/Utils/Singleton.h"
#include "sdk/Runtime/Utils/SingletonMono.h"
#include "sdk/Runtime/Utils/SingletonUpdateRunner.h"
#include "sdk/Runtime/Utils/SingletonWithUpdate.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::Utils::Singleton;
using MorvaneSDK::Utils::SingletonUpdateRunner;
using MorvaneSDK::Utils::SingletonWithUpdate;

// Counted in the constructors, which for Shared could run on several threads at once if the
// singleton failed to prevent it.
std::atomic<int> settingsMade{0};
std::atomic<int> sharedMade{0};

class Settings : public Singleton<Settings> {
public:
    Settings() { ++settingsMade; }
    int initialized = 0;
    Settings* seenFromInitialize = nullptr;

protected:
    // Asks for the instance from inside its own initialisation. That works only if the object is
    // already in place before this call and the same thread is not blocked by the access in
    // progress; otherwise it would recurse or hang.
    void OnInitialize() override {
        ++initialized;
        seenFromInitialize = &Instance();
    }
};

TEST(Singleton, MadeOnceOnFirstAccessAndInitialisedOnce) {
    Settings& a = Settings::Instance();
    Settings& b = Settings::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.initialized, 1);
    EXPECT_EQ(a.seenFromInitialize, &a);
    // Checked before the reset, since the access after it constructs a second Settings.
    EXPECT_EQ(settingsMade, 1);

    Settings::ResetInstance();
    Settings& c = Settings::Instance();
    // The old object still exists, so the new one cannot have been given its address.
    EXPECT_NE(&c, &a);
    EXPECT_EQ(c.initialized, 1);
    EXPECT_EQ(a.initialized, 1);  // the old one is told nothing and stays usable
}

class Shared : public Singleton<Shared> {
public:
    Shared() {
        ++sharedMade;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // widens the window for a second one
    }
};

TEST(Singleton, ConcurrentFirstAccessMakesOneInstance) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own slot without a lock; the joins
    // below make the slots readable here.
    std::vector<Shared*> seen(16, nullptr);
    // Holds the threads back until all are started, so that they reach Instance() close together
    // and not one by one.
    std::atomic<bool> go{false};
    for (int i = 0; i < 16; ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[static_cast<std::size_t>(i)] = &Shared::Instance();
        });
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(sharedMade, 1);
    for (Shared* s : seen) EXPECT_EQ(s, seen[0]);
}

class Fragile : public Singleton<Fragile> {
public:
    int initialized = 0;

protected:
    void OnInitialize() override {
        ++initialized;
        throw std::runtime_error("init failed");
    }
};

// The exception passes through Instance(), but the object made before it stays registered.
TEST(Singleton, FailingInitialisationReachesTheCallerAndKeepsTheInstance) {
    EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    Fragile& f = Fragile::Instance();  // no deadlock: the lock was released
    // Had the second access run OnInitialize again, it would have thrown again and the count would
    // be 2.
    EXPECT_EQ(f.initialized, 1);
}

// At namespace scope because the Ticker methods have no test locals to write to.
std::vector<std::string> journal;

// The letter makes each Ticker a separate type with its own instance, and it prefixes the journal
// entries: Ticker<'a'> writes "a.update".
template <char Name>
class Ticker : public SingletonWithUpdate<Ticker<Name>> {
protected:
    void OnInitialize() override { journal.push_back(std::string(1, Name) + ".init"); }
    void OnUpdate() override { journal.push_back(std::string(1, Name) + ".update"); }
    void OnLateUpdate() override { journal.push_back(std::string(1, Name) + ".late"); }
    void OnFixedUpdate() override { journal.push_back(std::string(1, Name) + ".fixed"); }
};

TEST(SingletonWithUpdate, RelayFeedsEverySingletonInCreationOrder) {
    Testing::EngineHarness engine;
    engine.Step();
    EXPECT_EQ(SingletonUpdateRunner::Instance(), nullptr);  // no singleton: no relay

    Ticker<'a'>::Instance();
    SingletonUpdateRunner* relay = SingletonUpdateRunner::Instance();
    ASSERT_NE(relay, nullptr);
    Ticker<'b'>::Instance();
    EXPECT_EQ(SingletonUpdateRunner::Instance(), relay);
    EXPECT_EQ(relay->gameObject().Name(), "[SingletonUpdateRunner]");
    EXPECT_TRUE(relay->gameObject().Hidden());
    EXPECT_EQ(&relay->gameObject().Scene(), &engine.Runtime().PersistentScene());

    journal.clear();
    engine.Step(0.02f);  // one frame with one fixed step
    // Each phase runs through all singletons before the next phase starts, so the order is not
    // everything of a and then everything of b.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"}));

    // After a reset the old instance hears nothing; the next access makes and hooks a new one.
    Ticker<'a'>& old = Ticker<'a'>::Instance();
    Ticker<'a'>::ResetInstance();
    journal.clear();
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.fixed", "b.update", "b.late"}));
    // This access creates the new a, which joins the relay behind b. That is why b comes first in
    // the last check.
    EXPECT_NE(&Ticker<'a'>::Instance(), &old);
    // Also drops the "a.init" that the access above has just written.
    journal.clear();
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.fixed", "a.fixed", "b.update", "a.update", "b.late", "a.late"}));
}

TEST(SingletonUpdateRunner, ASecondRelayDestroysItsOwnObject) {
    Testing::EngineHarness engine;
    SingletonUpdateRunner& first = SingletonUpdateRunner::EnsureExists();
    Engine::GameObject& other = engine.Scene().CreateObject("other");
    // The new component finds a relay already in place and marks its whole game object for
    // destruction during this call; no frame is stepped before the check.
    other.AddComponent<SingletonUpdateRunner>();
    EXPECT_TRUE(other.IsDestroying());
    EXPECT_EQ(SingletonUpdateRunner::Instance(), &first);
}

// The relay's lists: the order added, duplicates kept, a removal takes the last-added equal one,
// and a call works on the list as it stood when it began.
TEST(SingletonUpdateRunner, ListsCallInOrderAddedAndRemoveTheLastEqualEntry) {
    Testing::EngineHarness engine;
    SingletonUpdateRunner& relay = SingletonUpdateRunner::EnsureExists();
    std::vector<std::string> calls;
    const Engine::Action a([&] { calls.push_back("a"); });
    const Engine::Action c([&] { calls.push_back("c"); });
    // Captures c by reference and removes it by equality while the relay is walking its update
    // list.
    const Engine::Action b([&] {
        calls.push_back("b");
        relay.RemoveOnUpdate(c);  // still called in this frame
    });
    relay.AddOnUpdate(a);
    relay.AddOnUpdate(b);
    relay.AddOnUpdate(a);
    relay.AddOnUpdate(c);
    // The list a, b, a, c becomes a, b, c. Had the first a been taken, the calls would start with
    // b.
    relay.RemoveOnUpdate(a);  // the second a
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    calls.clear();
    engine.Step();
    // The removal made during the first frame shows from this frame on.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

class Audio : public MyCompany::MyPackage::SingletonMono<Audio> {
public:
    int initialized = 0;

protected:
    void OnInitialize() override { ++initialized; }
};

// Adopting leaves the object's name and scene alone, and two accesses initialise it once.
TEST(SingletonMono, AdoptsAPlacedComponentUnchanged) {
    Testing::EngineHarness engine;
    Audio& placed = engine.Scene().CreateObject("AudioHost").AddComponent<Audio>();
    EXPECT_EQ(Audio::Instance(), &placed);
    EXPECT_EQ(Audio::Instance(), &placed);
    EXPECT_EQ(placed.initialized, 1);
    EXPECT_EQ(placed.gameObject().Name(), "AudioHost");
    EXPECT_EQ(&placed.gameObject().Scene(), &engine.Scene());
}

class Music : public MyCompany::MyPackage::SingletonMono<Music> {};

TEST(SingletonMono, CreatesOneKeptAcrossLoadsAndRefusesToComeBackOnceDestroyed) {
    Testing::EngineHarness engine;
    // A scene with nothing in it, there only so that a load can take place.
    engine.Runtime().Scenes().Register("Next", [](Engine::Scene&) {});
    Music* music = Music::Instance();
    ASSERT_NE(music, nullptr);
    // With position 0, rfind tests just the start of the name, so this is a prefix check.
    EXPECT_EQ(music->gameObject().Name().rfind("[Singleton] ", 0), 0u);
    // The type's name is only searched for, which leaves the rest of the object's name open.
    EXPECT_NE(music->gameObject().Name().find("Music"), std::string::npos);
    engine.Runtime().Scenes().LoadScene("Next");
    EXPECT_EQ(Music::Instance(), music);

    Engine::Destroy(&music->gameObject());
    // A live component that could be adopted is in the scene, yet the access still answers null:
    // having been destroyed once outweighs adoption.
    engine.Scene().CreateObject("another").AddComponent<Music>();
    Testing::LogCapture log;
    EXPECT_EQ(Music::Instance(), nullptr);
    EXPECT_EQ(Music::Instance(), nullptr);
    // Each refused access logs once. The message is matched in two halves, so the text between
    // them is not pinned.
    EXPECT_EQ(log.Count("[MonoSingleton] Instance '"), 2);
    EXPECT_EQ(log.Count("' already destroyed on application quit. Won't create again."), 2);
}

}  // namespace
