/*
 * Runs the remote configuration service against a local server and checks when fetched values
 * become visible, how they are converted and what is kept for the next run. There are two ways to
 * read a value: direct reads give the passed default until IsUpdated is set, while cached values
 * fall back on entries stored in the preferences under the key plus "_cached". The tests cover a
 * normal fetch, a second run of the program, failed fetches with their retry, and updates the SDK
 * announces from another thread. Frames must be stepped for the service to progress, since it does
 * its work on the main thread.
 */
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "platform/AppServices/RemoteConfig.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "tests/kit/support/KitState.h"
#include "tests/platform/AppServices/AppServicesTesting.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue;
using OvKit::FirebaseRemoteConfigController;
using OvKit::FirebaseServices::FirebaseInitializer;
using Platform::AppServices::ConfigUpdateError;
using Platform::AppServices::LastFetchStatus;
using Platform::AppServices::RemoteConfig;
using Platform::AppServices::ValueSource;
using Kind = Engine::PreferenceStore::Kind;

Engine::PreferenceStore& Store() { return Engine::Runtime::Current().Prefs(); }
RemoteConfig& Sdk() { return RemoteConfig::DefaultInstance(); }
FirebaseRemoteConfigController& Service() { return *FirebaseRemoteConfigController::instance(); }

// The kit's creation order: the remote-configuration service before the SDK's start-up.
void StartServices() {
    Engine::Network::SetReachabilityOverride(true);
    FirebaseRemoteConfigController::InitializeService();
    FirebaseInitializer::InitializeService();
}

// Gives each test its own server, data directory and engine. The engine is held by pointer so that
// TearDown can end it at a chosen moment; the reference beside it is for short access and must not
// be used after that.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // The kit's state goes back while the engine runs; the engine's end then stops the SDK's thread.
    void TearDown() override {
        Testing::KitState::Reset();
        harness.reset();
    }
    bool WaitUpdated() {
        return Testing::StepUntilReal(
            engine, [] { return FirebaseRemoteConfigController::IsUpdated; }, "IsUpdated");
    }

    Tools::PlatformServer server;
    Testing::TempDir data;
    std::unique_ptr<Testing::EngineHarness> harness =
        std::make_unique<Testing::EngineHarness>(Testing::EngineHarness::Options{.dataDir = data.Path()});
    Testing::EngineHarness& engine = *harness;
    Testing::KitState kit;
};

TEST_F(RemoteConfigServiceTest, IsUpdatedOnlyOnceTheValuesAreActiveAndOnDataUpdatedRunsBeforeEarlierQueuedActions) {
    Testing::ServeConfig(server, R"({"tutorial_starting_ammo":"5"})");
    std::vector<std::string> journal;
    // Reads through the service with 3 as the default, so each journal entry shows whether the
    // fetched 5 was already readable when the callback ran.
    const auto ammo = [] { return std::to_string(Service().GetValue<int>("tutorial_starting_ammo", 3)); };
    // Queued before the service has been created, so the queue cannot belong to the instance.
    FirebaseRemoteConfigController::ExecuteWhenInited([&] { journal.push_back("A:" + ammo()); });
    FirebaseRemoteConfigController::ExecuteWhenInited([&] { journal.push_back("B:" + ammo()); });
    // Registered after both queued actions and still expected to run before them, so that data
    // handlers finish before code that waits for the configuration.
    FirebaseRemoteConfigController::OnDataUpdated().Add([&] { journal.push_back("data:" + ammo()); });
    StartServices();

    int framesUpdatedButInactive = 0;
    int framesActiveButNotUpdated = 0;
    Testing::StepUntilReal(
        engine,
        [&] {
            // Asks the SDK itself where the value comes from, which is independent of the
            // service's own flag.
            const bool active = Sdk().GetValue("tutorial_starting_ammo").Source() == ValueSource::RemoteValue;
            if (FirebaseRemoteConfigController::IsUpdated && !active) ++framesUpdatedButInactive;
            if (!FirebaseRemoteConfigController::IsUpdated) {
                if (active) ++framesActiveButNotUpdated;
                EXPECT_EQ(Service().GetValue<int>("tutorial_starting_ammo", 3), 3) << "the default until updated";
            }
            return journal.size() == 3;
        },
        "the handlers and queued actions");
    EXPECT_EQ(framesUpdatedButInactive, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"data:5", "A:5", "B:5"}));
    EXPECT_EQ(FirebaseRemoteConfigController::FetchTime, Sdk().Info().fetchTime);

    FirebaseRemoteConfigController::ExecuteWhenInited([&] { journal.push_back("now"); });
    EXPECT_EQ(journal.back(), "now") << "runs inside the call once updated";
    // Handlers, queued actions and the late call are all served from one fetch.
    EXPECT_EQ(server.RequestsTo("GET", "/config").size(), 1u);
}

TEST_F(RemoteConfigServiceTest, TypedReadsOfTextsThatDoNotParseGiveZeroOrTheDefaultAndNeverThrow) {
    Testing::ServeConfig(server, R"({"i_word":"seven","i_decimal":"2.5","i_spaced":" 7 ","f_comma":"2,5",
        "f_word":"abc","b_yes":"YES","b_empty":"","b_word":"maybe","t":"x"})");
    StartServices();
    ASSERT_TRUE(WaitUpdated());
    // Started after the update, so the count of log lines below covers the reads of this test
    // alone.
    Testing::LogCapture log;
    auto& rc = Service();
    // For int and float a text that is present but does not parse gives 0, not the default:
    // "seven" and "2.5" read as int are 0. Surrounding spaces are accepted, and the default 3 is
    // left for a key that is absent.
    EXPECT_EQ(rc.GetValue<int>("i_word", 3), 0);
    EXPECT_EQ(rc.GetValue<int>("i_decimal", 3), 0);
    EXPECT_EQ(rc.GetValue<int>("i_spaced", 3), 7);
    EXPECT_EQ(rc.GetValue<int>("absent", 3), 3);
    // A comma is accepted as the decimal sign for float, so "2,5" gives 2.5.
    EXPECT_EQ(rc.GetValue<float>("f_comma", 1.0f), 2.5f);
    EXPECT_EQ(rc.GetValue<float>("f_word", 1.0f), 0.0f);
    // The 64-bit integer and double reads behave differently from int and float: for these texts
    // they return the passed default, 4 and 1.5.
    EXPECT_EQ(rc.GetValue<std::int64_t>("i_word", 4), 4);
    EXPECT_EQ(rc.GetValue<double>("f_comma", 1.5), 1.5);
    EXPECT_TRUE(rc.GetValue<bool>("b_yes", false));
    // An empty text counts as false even though the default is true, whereas an unknown word such
    // as "maybe" gives whichever default was passed and logs a line for each read.
    EXPECT_FALSE(rc.GetValue<bool>("b_empty", true));
    EXPECT_TRUE(rc.GetValue<bool>("b_word", true));
    EXPECT_FALSE(rc.GetValue<bool>("b_word", false));
    EXPECT_EQ(log.Count("ConfigValue 'maybe' is not a boolean value"), 2);
    EXPECT_EQ(rc.GetValue<std::string>("t", "d"), "x");
    EXPECT_TRUE(rc.IsDefaultValue("absent"));
    // The key is present with an empty text, so it still counts as a fetched value.
    EXPECT_FALSE(rc.IsDefaultValue("b_empty"));

    FirebaseRemoteCachedValue<int> word("i_word", 3);
    EXPECT_EQ(word.Value(), 0);
    // The converted 0 is what gets stored, not the default 3. The fallback of -1 tells a stored 0
    // from a missing entry.
    EXPECT_EQ(Store().GetInt("i_word_cached", -1), 0);
    FirebaseRemoteCachedValue<bool> maybe("b_word", true);
    EXPECT_TRUE(maybe.Value());
}

// The first run of the program, in a process of its own; 0 when it went as expected.
int FirstRun(const std::filesystem::path& data) {
    Tools::PlatformServer server;
    Testing::EngineHarness engine({.dataDir = data});
    Testing::KitState kit;
    Testing::ServeConfig(server, R"({"fastforward_speed":"7","show_undo_button":"true","max_aim_angle":"60"})");
    if (!server.IsRunning()) return 1;
    StartServices();
    // The fetch needs real time as well as frames, so each step is followed by a short sleep. The
    // loop is bounded so that a fetch that never completes ends in code 2 instead of blocking the
    // parent.
    for (int i = 0; i < 5000 && !FirebaseRemoteConfigController::IsUpdated; ++i) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!FirebaseRemoteConfigController::IsUpdated) return 2;
    // Each expectation has its own return code, which the parent prints as the step that failed.
    // The defaults differ from the served values, so a default cannot pass for a fetched one.
    if (FirebaseRemoteCachedValue<int>("fastforward_speed", 100).Value() != 7) return 3;
    if (!FirebaseRemoteCachedValue<bool>("show_undo_button", false).Value()) return 4;
    if (FirebaseRemoteCachedValue<float>("max_aim_angle", 75.0f).Value() != 60.0f) return 5;
    return 0;
}

TEST(RemoteConfigRuns, ASecondRunServesTheFirstRunsValuesBeforeItsOwnFetchThenItsOwn) {
    Testing::TempDir data;
    // A separate process gives the first run its own static state, so the data directory is all
    // that the two runs share. The fork comes before this test starts its server and engine,
    // because a child gets a copy of the calling thread alone.
    const pid_t child = fork();
    // FirstRun has returned by then, so its engine and server are already destroyed. _exit skips
    // the exit handlers and buffered output inherited from the parent.
    if (child == 0) _exit(FirstRun(data.Path()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child ended normally and not by a signal, so this is
    // checked first.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the first run failed at step " << WEXITSTATUS(status);

    Tools::PlatformServer server;
    Testing::EngineHarness engine({.dataDir = data.Path()});
    Testing::KitState kit;
    Testing::ServeConfig(server, R"({"fastforward_speed":"9"})", 5.0);
    // Delays the answer, which leaves a stretch of time in which the fetch has started but
    // IsUpdated is still unset.
    server.ScriptHang("GET", "/config", 1.0, 1);
    StartServices();
    Testing::StepUntilReal(
        engine, [&] { return !server.RequestsTo("GET", "/config").empty(); }, "the fetch started");
    ASSERT_FALSE(FirebaseRemoteConfigController::IsUpdated);

    // Nothing from this run has arrived yet, so 7, true and 60 can only come from the entries the
    // first run stored; the defaults are 100, false and 75.
    FirebaseRemoteCachedValue<int> speed("fastforward_speed", 100);
    FirebaseRemoteCachedValue<bool> undo("show_undo_button", false);
    EXPECT_EQ(speed.Value(), 7);
    EXPECT_TRUE(undo.Value());
    EXPECT_EQ(FirebaseRemoteCachedValue<float>("max_aim_angle", 75.0f).Value(), 60.0f);
    EXPECT_EQ(Service().GetValue<int>("fastforward_speed", 100), 100) << "direct reads wait for this run's fetch";

    ASSERT_TRUE(Testing::StepUntilReal(
        engine, [] { return FirebaseRemoteConfigController::IsUpdated; }, "updated"));
    // The same object gave 7 before, so a cached value must not hold on to its first result.
    EXPECT_EQ(speed.Value(), 9);
    EXPECT_FALSE(undo.Value()) << "absent remotely now: the code default";
    // The entry is overwritten with the default as well, or the next run would start with the
    // outdated true. Booleans are stored as the integers 0 and 1.
    EXPECT_EQ(Store().GetInt("show_undo_button_cached", -1), 0);
    EXPECT_EQ(Store().GetInt("fastforward_speed_cached"), 9);
}

// A way for the server to spoil its answer. The script is a plain function pointer, so the lambdas
// given for it cannot capture anything. PrintTo lets a failing test show the name instead of raw
// bytes.
struct FailureMode {
    const char* name;
    void (*script)(Tools::PlatformServer&);
    friend void PrintTo(const FailureMode& mode, std::ostream* out) { *out << mode.name; }
};

class FailedFetchTest : public RemoteConfigServiceTest, public ::testing::WithParamInterface<FailureMode> {};

TEST_P(FailedFetchTest, LeavesIsUpdatedUnsetAndTheCacheAsItWasAndIsTriedAgainInUnscaledTime) {
    // A good answer lies beneath the scripted failure and comes into effect once the scripts are
    // cleared for the retry.
    Testing::ServeConfig(server, R"({"fastforward_speed":"7"})", 0.5);
    GetParam().script(server);
    // Three different numbers show where a value came from: 5 is the stored entry, 7 the server's
    // answer and 100 the default.
    Store().SetInt("fastforward_speed_cached", 5);
    // Saving brings the pending changes to zero, so that any write made after the failure would
    // show in the count below.
    Engine::PlayerPrefs::Save();
    int raised = 0;
    bool queuedRan = false;
    FirebaseRemoteConfigController::OnDataUpdated().Add([&] { ++raised; });
    FirebaseRemoteConfigController::ExecuteWhenInited([&] { queuedRan = true; });
    const Engine::DateTime fetchTimeBefore = FirebaseRemoteConfigController::FetchTime;
    Testing::LogCapture log;
    StartServices();

    Testing::StepUntilReal(
        engine, [] { return Sdk().Info().lastFetchStatus == LastFetchStatus::Failure; }, "the failure");
    // Extra frames give a wrongly reported success time to appear before the state is checked.
    engine.StepFrames(30);
    EXPECT_FALSE(FirebaseRemoteConfigController::IsUpdated);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(queuedRan);
    EXPECT_EQ(FirebaseRemoteConfigController::FetchTime, fetchTimeBefore);
    EXPECT_EQ(Service().GetValue<int>("fastforward_speed", 100), 100);
    EXPECT_EQ(FirebaseRemoteCachedValue<int>("fastforward_speed", 100).Value(), 5);
    EXPECT_EQ(Store().KindOf("fastforward_speed_cached"), Kind::Int);
    EXPECT_EQ(Store().PendingChanges(), 0u) << "nothing was written";
    EXPECT_TRUE(log.Contains("the remote configuration fetch failed"));

    // The next try counts unscaled time, so a stopped game clock does not hold it back.
    server.ClearAllScripts();
    Engine::Time::SetTimeScale(0.0f);
    // One second short of the retry there is still the single failed request. The next 1.5 s pass
    // the limit by half a second, and the second request follows.
    engine.StepSeconds(FirebaseRemoteConfigController::FirstRetrySeconds - 1.0);
    EXPECT_EQ(server.RequestsTo("GET", "/config").size(), 1u);
    engine.StepSeconds(1.5);
    ASSERT_TRUE(WaitUpdated());
    EXPECT_EQ(server.RequestsTo("GET", "/config").size(), 2u);
    // One more frame lets the event handlers and queued actions run after IsUpdated has been set.
    engine.Step();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(queuedRan);
    EXPECT_EQ(FirebaseRemoteCachedValue<int>("fastforward_speed", 100).Value(), 7);
}

// The four cases fail at different points: an error status, JSON that is cut short, a body that is
// not JSON, and an answer that comes too late. The names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedFetchTest,
    ::testing::Values(
        FailureMode{"Status500", [](Tools::PlatformServer& s) { s.ScriptStatus("GET", "/config", 500); }},
        FailureMode{
            "TruncatedJson",
            [](Tools::PlatformServer& s) { s.ScriptBrokenBody("GET", "/config", Tools::BrokenBody::TruncatedJson); }},
        FailureMode{"Garbage",
                    [](Tools::PlatformServer& s) { s.ScriptBrokenBody("GET", "/config", Tools::BrokenBody::Garbage); }},
        FailureMode{"HangPastTheTimeout", [](Tools::PlatformServer& s) { s.ScriptHang("GET", "/config", 3.0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds a handler, registered before the services start, that records how often the data event is
// raised, on which thread, and what the stored speed entry held at that moment. An entry value of
// -1 means there was none.
class RealtimeServiceTest : public RemoteConfigServiceTest {
protected:
    void SetUp() override {
        Testing::ServeConfig(server, R"({"fastforward_speed":"5","max_aim_angle":"60"})", 0.5, 0.02);
        mainThread = std::this_thread::get_id();
        FirebaseRemoteConfigController::OnDataUpdated().Add([this] {
            ++raised;
            raisedOffMain += std::this_thread::get_id() != mainThread;
            speedEntryWhenRaised = Store().GetInt("fastforward_speed_cached", -1);
        });
    }
    void Answer(std::string body) {
        // The body is captured by value, because the route is called after this function has
        // returned.
        server.Route("GET", "/config", [body](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json(body); });
    }

    std::thread::id mainThread;
    int raised = 0;
    int raisedOffMain = 0;
    int speedEntryWhenRaised = -1;
};

TEST_F(RealtimeServiceTest, AnUpdateIsHandledOnTheMainThreadOnceAfterItsActivationHoweverManyFetchRuns) {
    StartServices();
    ASSERT_TRUE(WaitUpdated());
    // Two more fetches besides the one at start-up raise the event three times in all. They must
    // not register the service's update listener again, or the update below would be handled more
    // than once.
    Service().FetchData();
    Service().FetchData();
    Testing::StepUntilReal(
        engine, [&] { return raised == 3; }, "three fetch runs");
    FirebaseRemoteCachedValue<int> speed("fastforward_speed", 100);
    EXPECT_EQ(speed.Value(), 5);

    // Atomic because the listener writes them on the SDK's thread while the test reads them here.
    // The thread check is stored before sdkNotified, so whoever sees the second flag also sees the
    // first one's result.
    std::atomic<bool> sdkNotified{false};
    std::atomic<bool> notifiedOffMain{false};
    const auto listener = Sdk().AddOnConfigUpdateListener([&](const Platform::AppServices::ConfigUpdate&) {
        notifiedOffMain = std::this_thread::get_id() != mainThread;
        sdkNotified = true;
    });
    // The SDK lives for the process: the listener must not outlive this test's locals.
    const struct Unregister {
        // Declared after the two flags and therefore destroyed before them, also when an ASSERT
        // leaves the test early.
        RemoteConfig::ListenerId id;
        ~Unregister() { Sdk().RemoveOnConfigUpdateListener(id); }
    } unregister{listener};
    engine.StepFrames(2);
    Store().SetInt("fastforward_speed_cached", 1);  // a mark that any early write would overwrite
    Answer(R"({"fastforward_speed":"9","max_aim_angle":"60"})");
    // No frame is stepped during this wait, so the SDK's notice can arrive while the service's
    // main-thread part cannot yet run.
    ASSERT_TRUE(Testing::WaitReal([&] { return sdkNotified.load(); }));
    EXPECT_TRUE(notifiedOffMain);

    // Nothing is written, asked of the SDK or raised until the main thread takes the notice over.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Store().GetInt("fastforward_speed_cached", -1), 1);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(Sdk().OffMainThreadCalls(), 0);

    Testing::StepUntilReal(
        engine, [&] { return raised > 3; }, "the update's OnDataUpdated");
    engine.StepFrames(5);
    // Three fetch runs and one update make four.
    EXPECT_EQ(raised, 4) << "one registration, one handling";
    EXPECT_EQ(raisedOffMain, 0);
    EXPECT_EQ(speedEntryWhenRaised, 9) << "the entry holds the activated value";
    EXPECT_EQ(FirebaseRemoteConfigController::FetchTime, Sdk().Info().fetchTime);
    EXPECT_EQ(Service().GetValue<int>("fastforward_speed", 100), 9);
    EXPECT_EQ(speed.Value(), 9);
    // The service's one listener and the one added by this test.
    EXPECT_EQ(Sdk().ListenerCount(), 2u);
    EXPECT_EQ(Sdk().OffMainThreadCalls(), 0);
}

TEST_F(RealtimeServiceTest, ANoticeWithAnErrorChangesNothing) {
    StartServices();
    ASSERT_TRUE(WaitUpdated());
    engine.StepFrames(2);
    const Engine::DateTime fetchTime = FirebaseRemoteConfigController::FetchTime;
    Store().SetInt("fastforward_speed_cached", 1);
    // Carries a changed value together with an error, so a service that ignored the error would be
    // caught by the marker entry 1 turning into 9.
    Sdk().SimulateRealtimeUpdate(std::map<std::string, std::string>{{"fastforward_speed", "9"}},
                                 ConfigUpdateError::StreamError);
    engine.StepFrames(2);
    // The condition is never true, so this simply lets real time pass for a notice that travels
    // through another thread. Frames are stepped on both sides of it.
    Testing::WaitReal([] { return false; }, 0.05);
    engine.StepFrames(5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(FirebaseRemoteConfigController::FetchTime, fetchTime);
    EXPECT_EQ(Store().GetInt("fastforward_speed_cached"), 1);
}

TEST_F(RealtimeServiceTest, AfterAFailedFetchAnUpdateStillWritesTheCacheButIsUpdatedStaysUnset) {
    server.ScriptStatus("GET", "/config", 500);
    StartServices();
    Testing::StepUntilReal(
        engine, [] { return Sdk().Info().lastFetchStatus == LastFetchStatus::Failure; }, "the failure");
    const Engine::DateTime fetchTime = FirebaseRemoteConfigController::FetchTime;
    // An entry whose key the configuration does not contain, used at the end to check the removal.
    Store().SetString("gone_key_cached", "old");

    Sdk().SimulateRealtimeUpdate(
        std::map<std::string, std::string>{{"fastforward_speed", "9"}, {"max_aim_angle", "45"}});
    Testing::StepUntilReal(
        engine, [&] { return raised == 1; }, "the update");
    // An update does not stand in for the first successful fetch: direct reads still give the
    // default 100, while the cached value already gives 9.
    EXPECT_FALSE(FirebaseRemoteConfigController::IsUpdated);
    EXPECT_NE(FirebaseRemoteConfigController::FetchTime, fetchTime);
    EXPECT_EQ(Store().GetInt("fastforward_speed_cached"), 9);
    // The text "45" is stored as a float, so the entry's type follows the key and not the look of
    // the text.
    EXPECT_EQ(Store().KindOf("max_aim_angle_cached"), Kind::Float);
    EXPECT_EQ(Store().GetFloat("max_aim_angle_cached"), 45.0f);
    EXPECT_EQ(Service().GetValue<int>("fastforward_speed", 100), 100);
    EXPECT_EQ(FirebaseRemoteCachedValue<int>("fastforward_speed", 100).Value(), 9);

    Service().SetCachedValues({"gone_key"});
    EXPECT_FALSE(Store().HasKey("gone_key_cached")) << "a key no longer held loses its entry";
    // The removal has already been saved, with no call to Save from here.
    EXPECT_EQ(Store().PendingChanges(), 0u);
}

}  // namespace
