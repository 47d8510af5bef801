/*
 * Checks the order in which the service bootstrap creates singletons, how it skips disabled ones
 * and what is left when one of them throws. Small services write their lifecycle calls into a
 * shared journal, and the tests compare that journal or search it. A test first writes the
 * disabled list into a temporary configuration, then hands a list of services to
 * InitializeServices, then steps the engine. The journal is cleared between these phases, so that
 * a check sees only the calls of its own phase.
 */
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "engine/resources/Resources.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::AppInit;
using OvKit::SingletonMonoless;

// Shared by the services and the tests; SetUp empties it, or entries would carry over from one
// test to the next.
std::vector<std::string> journal;

// Self is the concrete service, so each one gets a singleton base of its own and signs its entries
// with its own class name.
template <class Self>
class Recording : public SingletonMonoless<Self> {
protected:
    void Awake() override {
        journal.push_back(Name() + ".Awake");
        sawOwnInstanceInAwake = SingletonMonoless<Self>::instance() != nullptr;
    }
    void AwakeSingleton() override { journal.push_back(Name() + ".AwakeSingleton"); }
    void Start() override { journal.push_back(Name() + ".Start"); }
    void Update() override {
        // Only the first Update is recorded, or stepping several frames would fill the journal
        // with repeats.
        if (!updated_) journal.push_back(Name() + ".FirstUpdate");
        updated_ = true;
    }
    std::string Name() const { return Engine::TypeNameOf<Self>(); }

public:
    // Starts as true, so a check for false passes only if Awake ran and found the instance not yet
    // published.
    bool sawOwnInstanceInAwake = true;

private:
    bool updated_ = false;
};

class ServicesInitializer final : public Recording<ServicesInitializer> {
    friend class OvKit::SingletonMonoless<ServicesInitializer>;
};
class First final : public Recording<First> {
    friend class OvKit::SingletonMonoless<First>;
};
class Second final : public Recording<Second> {
    friend class OvKit::SingletonMonoless<Second>;

protected:
    // This override replaces the recording one, so it calls that first to keep the journal entry,
    // then notes whether First was already published. That holds only if the bootstrap finishes
    // one service before it creates the next.
    void Awake() override {
        Recording::Awake();
        sawFirst = First::instance() != nullptr;
    }

public:
    bool sawFirst = false;
};
class Failing final : public Recording<Failing> {
    friend class OvKit::SingletonMonoless<Failing>;

protected:
    // Throws in place of the journal entry, after Awake has run but before the instance is
    // published.
    void AwakeSingleton() override { throw std::runtime_error("cannot start"); }
};
// Hands out work that points at it (a delayed action, a routine, a scene-loaded subscription),
// then fails.
class HandsOutWorkThenFails final : public Recording<HandsOutWorkThenFails> {
    friend class OvKit::SingletonMonoless<HandsOutWorkThenFails>;

protected:
    void Awake() override {
        Recording::Awake();
        // Three kinds of work keep a pointer to this object before AwakeSingleton throws. Each
        // reads state_ only when it runs, so the journal shows whether the object was still intact
        // by then.
        OvKit::Coroutines::ActionDelayed([this] { journal.push_back(Name() + ".delayed:" + state_); });
        StartCoroutine(Later(this));
        Engine::Runtime::Current().Scenes().AddSceneLoaded(
            Engine::Delegate<void(Engine::Scene&)>::Bind<&HandsOutWorkThenFails::OnSceneLoaded>(this));
    }
    void AwakeSingleton() override { throw std::runtime_error("cannot start"); }

private:
    static Engine::Routine Later(HandsOutWorkThenFails* self) {
        // Two waits put the routine's entry in a later frame than the failure; the test steps
        // three frames to reach it.
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
        journal.push_back(self->Name() + ".routine:" + self->state_);
    }
    void OnSceneLoaded(Engine::Scene&) { journal.push_back(Name() + ".sceneLoaded:" + state_); }

    std::string state_ = "alive";
};

class Last final : public Recording<Last> {
    friend class OvKit::SingletonMonoless<Last>;
};

// ServicesInitializer stands third here, yet the tests expect it first, so its place in the list
// cannot be what puts it in front. Last comes after Failing, so its absence shows that the
// bootstrap stopped at the failure.
std::vector<OvKit::ServiceType> Registry(bool withFailing) {
    std::vector<OvKit::ServiceType> r{{"First", &First::InitializeService},
                                      {"Second", &Second::InitializeService},
                                      {"ServicesInitializer", &ServicesInitializer::InitializeService}};
    if (withFailing) r.push_back({"Failing", &Failing::InitializeService});
    r.push_back({"Last", &Last::InitializeService});
    return r;
}

class AppInitTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // This file's services are unknown to the kit's state: they go here, while the engine runs.
    void TearDown() override {
        Dispose<ServicesInitializer>();
        Dispose<First>();
        Dispose<Second>();
        Dispose<Failing>();
        Dispose<HandsOutWorkThenFails>();
        Dispose<Last>();
    }
    template <class T>
    static void Dispose() {
        // A service that was disabled or that failed has no published instance, so there is
        // nothing to dispose of through this path.
        if (T* service = T::instance()) service->Dispose();
    }
    // The list is pasted in as raw JSON and must be a complete array, such as ["Second"]. The
    // temporary stream closes at the end of its statement, so the file is complete before SetRoot
    // points the resources at it.
    void UseDisabled(const std::string& list) {
        std::ofstream(assets.Path() / "Configs.json")
            << R"({"configScriptable":{"singletonMonolessSettings":{"controllersDisabled":)" << list << "}}}";
        Engine::Resources::SetRoot(assets.Path());
    }
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::TempDir assets;
};

TEST_F(AppInitTest, CreatesServicesInitializerFirstThenRegistryOrderAndPublishesEachLast) {
    UseDisabled("[]");
    AppInit::InitializeServices(Registry(false));
    EXPECT_TRUE(AppInit::IsInited());
    // One service goes through both calls before the next begins: First.AwakeSingleton stands
    // before Second.Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"ServicesInitializer.Awake", "ServicesInitializer.AwakeSingleton",
                                                 "First.Awake", "First.AwakeSingleton", "Second.Awake",
                                                 "Second.AwakeSingleton", "Last.Awake", "Last.AwakeSingleton"}));
    EXPECT_FALSE(First::instance()->sawOwnInstanceInAwake);
    EXPECT_TRUE(Second::instance()->sawFirst);

    // The first scene's components come after every service, before any service's Start.
    struct SceneComponent : Engine::Component {
        void Awake() override { journal.push_back("scene.Awake"); }
    };
    engine.Scene().CreateObject("scene").AddComponent<SceneComponent>();
    journal.clear();
    engine.Step();
    // One step brings the first Update of all four services and then their Start, in creation
    // order both times. The scene's entry is absent because the journal was cleared after the
    // component was added.
    EXPECT_EQ(journal, (std::vector<std::string>{"ServicesInitializer.FirstUpdate", "First.FirstUpdate",
                                                 "Second.FirstUpdate", "Last.FirstUpdate", "ServicesInitializer.Start",
                                                 "First.Start", "Second.Start", "Last.Start"}));

    journal.clear();
    // Creating the services again would add Awake entries, so an empty journal shows that the
    // second call created none.
    AppInit::InitializeServices(Registry(false));
    EXPECT_TRUE(journal.empty()) << "the bootstrap runs once";
}

TEST_F(AppInitTest, DisabledListMatchesClassNamesExactly) {
    UseDisabled(R"(["Second", "first", "Tests::Last"])");
    AppInit::InitializeServices(Registry(false));
    EXPECT_NE(First::instance(), nullptr) << "letter case differs";
    EXPECT_EQ(Second::instance(), nullptr);
    EXPECT_NE(Last::instance(), nullptr) << "a namespace in front disables nothing";
    // Some frames pass to show that the disabled service is not created later either.
    engine.StepFrames(3);
    EXPECT_EQ(Second::instance(), nullptr);
}

TEST_F(AppInitTest, AFailingServiceEndsTheBootstrapAndTheOthersRun) {
    UseDisabled("[]");
    Testing::LogCapture log;
    // The exception does not reach the caller: it becomes a log line, IsInited stays false, and
    // the services created before the failing one go on running.
    AppInit::InitializeServices(Registry(true));
    EXPECT_FALSE(AppInit::IsInited());
    EXPECT_NE(Second::instance(), nullptr);
    EXPECT_EQ(Failing::instance(), nullptr);
    EXPECT_EQ(Last::instance(), nullptr);
    EXPECT_TRUE(log.Contains("Failing failed to start"));
    journal.clear();
    engine.Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Second.Start"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Failing.Start"), journal.end());
}

TEST_F(AppInitTest, AServiceWhoseCreationFailsStaysAliveForTheWorkItHandedOut) {
    UseDisabled("[]");
    Testing::LogCapture log;
    AppInit::InitializeServices({{"First", &First::InitializeService},
                                 {"HandsOutWorkThenFails", &HandsOutWorkThenFails::InitializeService},
                                 {"Last", &Last::InitializeService}});
    EXPECT_FALSE(AppInit::IsInited());
    EXPECT_EQ(HandsOutWorkThenFails::instance(), nullptr) << "never published";
    EXPECT_EQ(Last::instance(), nullptr);
    journal.clear();
    engine.StepFrames(3);
    // Loading a scene with an empty builder is enough to fire the subscription. No frame is
    // stepped afterwards, so the handler must have run by the time LoadScene returns.
    engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
    engine.Runtime().Scenes().LoadScene("Empty");
    for (const char* work : {"HandsOutWorkThenFails.delayed:alive", "HandsOutWorkThenFails.routine:alive",
                             "HandsOutWorkThenFails.sceneLoaded:alive"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), work), journal.end()) << work;
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "HandsOutWorkThenFails.FirstUpdate"), journal.end())
        << "it hears no frame notices";
}

}  // namespace
