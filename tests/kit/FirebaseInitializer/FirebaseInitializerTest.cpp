/*
 * Drives the SDK start-up through its network wait, its dependency check and its retries, and
 * watches what is released once it is ready. Each test starts offline with the service already
 * created, queues work or scripts the answers of the checks, then switches the network on and
 * steps frames until the expected state or log line appears. The last test follows events from the
 * logger into the file that the analytics write.
 */
#include "kit/FirebaseInitializer/FirebaseInitializer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/json/Json.h"
#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "kit/FirebaseInitializer/FirebaseLogger.h"
#include "platform/AppServices/Analytics.h"
#include "platform/AppServices/AppServicesApp.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::FirebaseServices::FirebaseInitializer;
using Platform::AppServices::AppServicesApp;
using Platform::AppServices::DependencyStatus;
using Answer = AppServicesApp::DependencyAnswer;

// The network is switched off before the service is created, so no check can start until a test
// allows it. The members are built in the order they are declared: the directory comes before the
// engine that is given its path.
class FirebaseInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Network::SetReachabilityOverride(false);
        FirebaseInitializer::InitializeService();
    }
    bool Ready() const { return FirebaseInitializer::instance()->IsFirebaseInitialized(); }
    // Checks started by this test (the SDK counts those of the whole process).
    int Checks() const { return AppServicesApp::DependencyCheckCount() - checksBefore_; }

    Testing::TempDir data;
    Testing::EngineHarness engine{{.dataDir = data.Path()}};
    Testing::KitState kit;
    Testing::LogCapture log;

private:
    // Taken while the fixture is constructed, which is before SetUp creates the service, so a
    // check started by the service itself is counted too.
    const int checksBefore_ = AppServicesApp::DependencyCheckCount();
};

TEST_F(FirebaseInitializerTest, NoCheckRunsBeforeTheDeviceReportsANetworkAndQueuedActionsThenRunInOrder) {
    std::vector<std::string> ran;
    int raised = 0;
    FirebaseInitializer::OnFirebaseInitialized().Add([&] { ++raised; });
    FirebaseInitializer::ExecuteOnReady([&] { ran.push_back("a"); });
    FirebaseInitializer::ExecuteOnReady([&] { ran.push_back("b"); });

    engine.StepSeconds(30.0);
    EXPECT_EQ(Checks(), 0);
    EXPECT_TRUE(ran.empty());

    Engine::Network::SetReachabilityOverride(true);
    engine.StepUntil(
        10, [&] { return Ready(); }, "the SDK is ready");
    EXPECT_EQ(Checks(), 1);
    // Readiness and the queue are not tied to the same frame here; two more frames are allowed for
    // the queued actions to run.
    engine.StepFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(FirebaseInitializer::instance()->dependencyStatus(), DependencyStatus::Available);

    FirebaseInitializer::ExecuteOnReady([&] { ran.push_back("now"); });
    EXPECT_EQ(ran.back(), "now") << "runs inside the call once ready";
    // Losing the network afterwards must neither take readiness back nor raise the event a second
    // time.
    Engine::Network::SetReachabilityOverride(false);
    engine.StepFrames(10);
    EXPECT_TRUE(Ready()) << "readiness is never lost";
    EXPECT_EQ(raised, 1);
}

TEST_F(FirebaseInitializerTest, AnUnavailableAnswerIsRetriedAfterThreeSecondsOfGameTimeOnly) {
    // The answers are used up in order, one per check. The third check has no scripted answer left
    // and is expected to find the SDK available.
    AppServicesApp::ScriptDependencyChecks(
        {Answer::Status(DependencyStatus::UnavailableOther), Answer::Status(DependencyStatus::UnavailableUpdating)});
    Engine::Network::SetReachabilityOverride(true);
    engine.StepUntil(
        10,
        [&] {
            return log.Contains("Could not resolve all Firebase dependencies UnavailableOther. Retry in 3 seconds...");
        },
        "the first answer");
    EXPECT_EQ(Checks(), 1);

    // The retry waits in game time: nothing happens while the clock stands still.
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(20.0);
    EXPECT_EQ(Checks(), 1);
    Engine::Time::SetTimeScale(1.0f);
    // The two steps lie on either side of the three-second wait: at 2.8 s the count is still 1, at
    // 3.2 s the second check has started.
    engine.StepSeconds(2.8);
    EXPECT_EQ(Checks(), 1);
    engine.StepSeconds(0.4);
    EXPECT_EQ(Checks(), 2);

    engine.StepUntil(
        10, [&] { return log.Contains("Could not resolve all Firebase dependencies UnavailableUpdating."); },
        "the second answer");
    // The second wait is as long as the first, so 3.2 s are again enough for the next check.
    engine.StepSeconds(3.2);
    EXPECT_EQ(Checks(), 3);
    engine.StepUntil(
        10, [&] { return Ready(); }, "available at the third check");
}

TEST_F(FirebaseInitializerTest, ACheckThatEndsInErrorIsRetriedLikeAnUnavailableAnswer) {
    // The check itself fails here instead of returning a status. The service must take that as one
    // more reason to wait three seconds, not as the end of its attempts.
    AppServicesApp::ScriptDependencyChecks({Answer::Error("play services crashed")});
    Engine::Network::SetReachabilityOverride(true);
    engine.StepUntil(
        10, [&] { return log.Contains("the check failed (play services crashed)"); }, "the error");
    EXPECT_FALSE(Ready());
    engine.StepSeconds(3.2);
    EXPECT_EQ(Checks(), 2);
    engine.StepUntil(
        10, [&] { return Ready(); }, "ready after the retry");
}

TEST_F(FirebaseInitializerTest, TheOneEventLoggerWaitsForTheSdkAndSendsEveryEntryAsAParameter) {
    // Both events are submitted while the SDK is offline, so they have to be held and later sent
    // in this order. The second one has no entries and must still arrive, with an empty parameter
    // set.
    FirebaseLogger::SubmitCustomStats({{"app_tracking_consent_accepted", "True"}}, "app_tracking_consent_accepted");
    FirebaseLogger::SubmitCustomStats({}, "empty");
    const auto file = data.Path() / Platform::AppServices::Analytics::LogFileName;
    engine.StepFrames(30);
    EXPECT_FALSE(std::filesystem::exists(file));

    Engine::Network::SetReachabilityOverride(true);
    engine.StepUntil(
        10, [&] { return std::filesystem::exists(file); }, "the events");
    std::ifstream in(file);
    std::vector<Engine::Json> lines;
    // The log holds one JSON object per line, so each line is parsed by itself.
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    // An ASSERT, because the lines below index both elements.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "app_tracking_consent_accepted");
    EXPECT_EQ(lines[0]["parameters"], Engine::Json::parse(R"({"app_tracking_consent_accepted":"True"})"));
    EXPECT_EQ(lines[1]["name"], "empty");
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

}  // namespace
