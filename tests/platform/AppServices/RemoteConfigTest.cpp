/*
 * Drives the remote configuration client against a test server and checks when a fetched value may
 * be seen. Each test sets the server's answer, starts a fetch and steps the engine until the task
 * has ended; only a later activation changes what GetValue returns. Fetch time and status are read
 * from Info() at each stage. The realtime tests build on the same fixture and wait for a listener
 * that the client calls on a thread of its own, so what it records is guarded by a mutex.
 */
#include "platform/AppServices/RemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "tests/platform/AppServices/AppServicesTesting.h"
#include "tests/support/LogCapture.h"

namespace {

using Platform::AppServices::ConfigUpdate;
using Platform::AppServices::ConfigUpdateError;
using Platform::AppServices::Done;
using Platform::AppServices::LastFetchStatus;
using Platform::AppServices::RemoteConfig;
using Platform::AppServices::Task;
using Platform::AppServices::ValueSource;

// The server is told what to answer before a test starts its first fetch. The harness is held by
// pointer so that TearDown can end it while the members a callback may still touch are alive.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::ServeConfig(server, R"({"a":"1","b":2,"c":true,"d":2.5})", 0.5); }
    // The engine's end stops the SDK's thread before the fixture's members go.
    void TearDown() override { harness.reset(); }

    // Steps the engine in real time until the task has ended, because the answer arrives from
    // outside the frame loop. The task is passed by value, yet the caller's own copy shows the
    // result as well: the first test ignores the return value and goes on asking its fetch.
    template <class T>
    Task<T> Finish(Task<T> task) {
        Testing::StepUntilReal(
            engine, [&] { return task.IsCompleted(); }, "task");
        return task;
    }
    // Has to return void, since ASSERT_TRUE leaves the function with a plain return. With OneTick
    // as the expiration the fetch goes to the server even if an earlier one was just made.
    void FetchAndActivate() {
        ASSERT_TRUE(Finish(config.FetchAsync(RemoteConfig::OneTick)).IsCompletedSuccessfully());
        ASSERT_TRUE(Finish(config.ActivateAsync()).IsCompletedSuccessfully());
    }

    Tools::PlatformServer server;
    std::unique_ptr<Testing::EngineHarness> harness = std::make_unique<Testing::EngineHarness>();
    // Refers into the harness, so it must not be used once TearDown has reset the pointer.
    Testing::EngineHarness& engine = *harness;
    RemoteConfig& config = RemoteConfig::DefaultInstance();
};

TEST_F(RemoteConfigTest, FetchedValuesAreReadOnlyOnceTheActivationTaskHasEnded) {
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    const Task<Done> fetch = config.FetchAsync(RemoteConfig::OneTick);
    EXPECT_FALSE(fetch.IsCompleted());
    Finish(fetch);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    // A default ConfigInfo carries the fetch time of a client that has never fetched, so anything
    // greater shows that this fetch was recorded.
    EXPECT_GT(config.Info().fetchTime, Platform::AppServices::ConfigInfo{}.fetchTime);

    // Fetched is not active.
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::StaticValue);
    EXPECT_TRUE(config.Keys().empty());

    const Task<bool> activation = config.ActivateAsync();
    // Activation is a task too: the call alone changes nothing, and the values switch on the next
    // engine step.
    EXPECT_FALSE(activation.IsCompleted());
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::StaticValue);
    engine.Step();
    ASSERT_TRUE(activation.IsCompletedSuccessfully());
    EXPECT_TRUE(activation.Result());

    // The JSON held a string, a number, a boolean and a fraction. All of them are read back as
    // text, so 2 becomes "2" and true becomes "true".
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(config.GetValue("a").StringValue(), "1");
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("b").StringValue(), "2");
    EXPECT_EQ(config.GetValue("c").StringValue(), "true");
    EXPECT_EQ(config.GetValue("d").StringValue(), "2.5");
    EXPECT_EQ(config.GetValue("absent").StringValue(), "");
    // A second activation succeeds but results in false, because nothing new was fetched since the
    // first.
    EXPECT_FALSE(Finish(config.ActivateAsync()).Result());
}

TEST_F(RemoteConfigTest, EveryFetchWithATickOfExpirationAsksTheServerAndMovesTheFetchTime) {
    FetchAndActivate();
    const auto first = config.Info().fetchTime;
    ASSERT_TRUE(Finish(config.FetchAsync(RemoteConfig::OneTick)).IsCompletedSuccessfully());
    EXPECT_GT(config.Info().fetchTime, first);
    // One request came from FetchAndActivate and one from the fetch above.
    EXPECT_EQ(server.RequestsTo("GET", "/config").size(), 2u);

    // A long expiration serves the last fetch without asking again.
    ASSERT_TRUE(Finish(config.FetchAsync(Engine::DateTime::TicksPerSecond * 3600)).IsCompletedSuccessfully());
    EXPECT_EQ(server.RequestsTo("GET", "/config").size(), 2u);
}

TEST_F(RemoteConfigTest, AFailedFetchFaultsAndLeavesTheActiveValuesAndFetchTime) {
    struct Case {
        const char* name;
        std::function<void(Tools::PlatformServer&)> script;
    };
    // The cases cover an error status, bodies that are not JSON, JSON of the wrong shape (an
    // array, or an object inside a value) and an answer that comes too late. Each one must end as
    // a faulted task with an error text.
    const std::vector<Case> cases{
        {"500", [](auto& s) { s.ScriptStatus("GET", "/config", 500); }},
        {"truncated JSON", [](auto& s) { s.ScriptBrokenBody("GET", "/config", Tools::BrokenBody::TruncatedJson); }},
        {"garbage", [](auto& s) { s.ScriptBrokenBody("GET", "/config", Tools::BrokenBody::Garbage); }},
        {"not an object", [](auto& s) { s.ScriptBody("GET", "/config", R"(["a","1"])"); }},
        {"nested value", [](auto& s) { s.ScriptBody("GET", "/config", R"({"a":{"x":1}})"); }},
        {"hang past the time-out", [](auto& s) { s.ScriptHang("GET", "/config", 3.0); }},
    };
    Engine::Log::SetConsole(false);
    FetchAndActivate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, so that each failure is compared with the state just before
        // it.
        const auto fetchTime = config.Info().fetchTime;
        // Drops the script of the previous case; otherwise it could answer this case's request.
        server.ClearAllScripts();
        c.script(server);
        const Task<Done> fetch = Finish(config.FetchAsync(RemoteConfig::OneTick));
        EXPECT_TRUE(fetch.IsFaulted());
        EXPECT_FALSE(fetch.Error().empty());
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(config.Info().fetchTime, fetchTime);
        // The failed fetch left nothing to activate, so the result is false and "a" keeps the
        // value from the first activation.
        EXPECT_FALSE(Finish(config.ActivateAsync()).Result());
        EXPECT_EQ(config.GetValue("a").StringValue(), "1");
    }
}

TEST_F(RemoteConfigTest, WithoutAnAddressEveryFetchFails) {
    Platform::AppServices::AppServicesSettings::Current().remoteConfigUrl.clear();
    Testing::LogCapture log;
    const Task<Done> fetch = Finish(config.FetchAsync(RemoteConfig::OneTick));
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(log.Contains("no remote configuration address"));
    // The fetch fails before any request is made, so the server has seen none.
    EXPECT_TRUE(server.RequestsTo("GET", "/config").empty());
}

// Starts from activated values a=1 and b=2 with a listener attached. The listener runs on another
// thread, so updates and threads are touched only under the mutex, and both grow together:
// threads[i] is the thread that delivered updates[i].
class RealtimeTest : public RemoteConfigTest {
protected:
    // Replaces the base SetUp rather than extending it, so the server gets this configuration
    // alone. The values are activated before the listener is added, which gives later changes
    // something to be compared with.
    void SetUp() override {
        Testing::ServeConfig(server, R"({"a":"1","b":"2"})", 0.5, 0.02);
        FetchAndActivate();
        mainThread = std::this_thread::get_id();
        listener = config.AddOnConfigUpdateListener([this](const ConfigUpdate& update) {
            std::lock_guard lock(mutex);
            updates.push_back(update);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // Takes the mutex itself. It must not be called while the caller holds it, since std::mutex
    // cannot be locked twice by one thread.
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return updates.size();
    }

    RemoteConfig::ListenerId listener = 0;
    std::thread::id mainThread;
    std::mutex mutex;
    std::vector<ConfigUpdate> updates;
    std::vector<std::thread::id> threads;
};

TEST_F(RealtimeTest, AChangedAnswerIsReportedOnTheSdksOwnThreadWithTheChangedKeys) {
    engine.StepFrames(2);  // the SDK's thread starts
    ASSERT_FALSE(Testing::WaitReal([&] { return Count() > 0; }, 0.2)) << "an unchanged answer is no update";
    const auto fetchTime = config.Info().fetchTime;

    // Against the active a=1 and b=2 this answer drops a, changes b and adds c. All three count as
    // updated keys, so a removed key is reported like a changed one.
    server.Route("GET", "/config",
                 [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json(R"({"b":"3","c":"4"})"); });
    ASSERT_TRUE(Testing::WaitReal([&] { return Count() > 0; }));
    {
        // Held for this block only: the waits further down call Count(), which needs the mutex
        // again.
        std::lock_guard lock(mutex);
        EXPECT_NE(threads[0], mainThread);
        EXPECT_EQ(updates[0].error, ConfigUpdateError::None);
        EXPECT_EQ(updates[0].updatedKeys, (std::vector<std::string>{"a", "b", "c"}));
    }
    // The update brought the new values with it, so the fetch time moves without a call to
    // FetchAsync and the activation below has something to activate.
    EXPECT_GT(config.Info().fetchTime, fetchTime);
    EXPECT_EQ(config.GetValue("b").StringValue(), "2") << "not active before the activation";
    EXPECT_TRUE(Finish(config.ActivateAsync()).Result());
    EXPECT_EQ(config.GetValue("b").StringValue(), "3");
    // The new answer no longer holds "a", and activation replaces the whole set rather than
    // merging into it, so the key falls back to the static value.
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::StaticValue);

    EXPECT_FALSE(Testing::WaitReal([&] { return Count() > 1; }, 0.2)) << "one notice per change";
    config.RemoveOnConfigUpdateListener(listener);
    // Changes the answer once more after the removal. The count must stay at one, which shows that
    // the listener is really detached.
    server.Route("GET", "/config",
                 [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json(R"({"b":"5"})"); });
    EXPECT_FALSE(Testing::WaitReal([&] { return Count() > 1; }, 0.2));
}

TEST_F(RealtimeTest, TheTestHookDeliversNoticesAndErrorsOnTheSdksThread) {
    // Here "a" equals its active value and "b" goes from 2 to 7, so only "b" may be reported.
    config.SimulateRealtimeUpdate(std::map<std::string, std::string>{{"a", "1"}, {"b", "7"}});
    config.SimulateRealtimeUpdate(std::nullopt, ConfigUpdateError::StreamError);
    Testing::StepUntilReal(
        engine, [&] { return Count() == 2; }, "two notices");
    // Taken only after the wait, whose condition locks the same mutex through Count().
    std::lock_guard lock(mutex);
    EXPECT_EQ(updates[0].updatedKeys, (std::vector<std::string>{"b"}));
    EXPECT_EQ(updates[1].error, ConfigUpdateError::StreamError);
    EXPECT_TRUE(updates[1].updatedKeys.empty());
    EXPECT_NE(threads[0], mainThread);
    EXPECT_NE(threads[1], mainThread);
}

}  // namespace
