/*
 * Checks what the Firebase back end writes to the analytics log in its data directory, before,
 * during and after Init. Calls made early are held in memory and written by Init, while later ones
 * go straight to the log. Each test reads the log back as JSON lines and compares their order and
 * content.
 */
#include "sdk/Analytics/Backends/AnalyticsBackendFirebase.h"

#include <gtest/gtest.h>

#include "tests/sdk/Analytics/AnalyticsTestSupport.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::Analytics::AnalyticsBackendFirebase;
using MorvaneSDK::Analytics::Difficulty;
using MorvaneSDK::Analytics::EventProperties;

class AnalyticsBackendFirebaseTest : public ::testing::Test {
protected:
    std::vector<Engine::Json> Lines() const { return Testing::AnalyticsLogLines(data.Path()); }

    // Declared before the engine, whose initializer reads its path. Members are destroyed in
    // reverse, so the directory also outlives the engine that uses it.
    Testing::TempDir data;
    Testing::EngineHarness engine{{.dataDir = data.Path()}};
    AnalyticsBackendFirebase backend;
};

TEST_F(AnalyticsBackendFirebaseTest, WhatArrivedBeforeInitIsDeliveredDuringInitUserIdAndPropertiesFirst) {
    backend.LogEvent("ad_impression", EventProperties{{"ad_platform", std::string("desktop")},
                                                      {"value", 0.25},
                                                      {"count", std::int64_t{3}},
                                                      {"gone", std::monostate{}}});
    backend.SetUserProperty("dynamic_ads", "true");
    // No parameter table at all; it must still arrive as an event, with empty parameters.
    backend.LogEvent("no_table", std::nullopt);
    backend.SetUserProperty("ad_configuration", "NotOnboarded");
    backend.SetKRUserId("kr-user-5");
    EXPECT_TRUE(Lines().empty());
    // Only the two LogEvent calls are counted here. Properties have a counter of their own.
    EXPECT_EQ(backend.BufferedEventCount(), 2u);

    backend.Init();
    const auto lines = Lines();
    // One user id, two properties and two events. The impression was logged first of all but comes
    // fourth, and order within each group is kept.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "user_id");
    EXPECT_EQ(lines[1]["name"], "dynamic_ads");
    EXPECT_EQ(lines[2]["name"], "ad_configuration");
    EXPECT_EQ(lines[3]["name"], "ad_impression");
    EXPECT_EQ(lines[3]["parameters"],
              Engine::Json::parse(R"({"ad_platform":"desktop","value":"0.25","count":"3","gone":""})"))
        << "every value goes as text";
    EXPECT_EQ(lines[4]["name"], "no_table");
    EXPECT_TRUE(lines[4]["parameters"].empty());
    EXPECT_EQ(backend.BufferedEventCount() + backend.BufferedPropertyCount(), 0u);
}

TEST_F(AnalyticsBackendFirebaseTest, AnEmptyUserIdIsStoredButNeverSentAndALaterOneGoesStraightThrough) {
    backend.SetKRUserId("");
    backend.Init();
    EXPECT_TRUE(Lines().empty());
    backend.SetKRUserId("kr-user-9");
    backend.SetUserProperty("dynamic_ads", "false");
    const auto lines = Lines();
    // Both lines come from the calls after Init; the empty id has left no trace.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "user_id");
    EXPECT_EQ(lines[1]["kind"], "user_property");
}

TEST_F(AnalyticsBackendFirebaseTest, TheTrackersGameEventsLeaveItSilentAndASecondInitOnlyLogs) {
    backend.Init();
    Testing::LogCapture log;
    backend.Init();
    EXPECT_TRUE(log.Contains("Backend has been already initialized"));
    // None of these tracker calls writes a line, even though the back end is initialized and would
    // write a LogEvent at once.
    backend.CustomEvent("GameLoadEnded");
    backend.UIClick("Play");
    backend.GameLoaded();
    backend.CustomProgressionStart("tutorial_step_1", "", "");
    backend.GameFail(1, false, 1, Difficulty::Easy, 30);
    backend.TutorialComplete(Difficulty::None);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
