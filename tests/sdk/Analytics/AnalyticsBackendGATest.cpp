/*
 * Checks the calls that the GameAnalytics back end makes, as recorded by a scripted SDK in the
 * form of text lines. Most tests run one operation and compare the exact lines; others look at
 * what is buffered before Init, at the order of the replay, and at how advertising id tracking
 * follows consent. Init is the turning point: before it nothing reaches the SDK, after it
 * operations are sent at once.
 */
#include "sdk/Analytics/Backends/AnalyticsBackendGA.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/GameAnalytics/ScriptedGameAnalytics.h"
#include "tests/sdk/Analytics/AnalyticsTestSupport.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::Analytics::AnalyticsBackendGA;
using MorvaneSDK::Analytics::Difficulty;
using Platform::GameAnalytics::GAProgressionStatus;
using Platform::GameAnalytics::GAResourceFlowType;
using Lines = std::vector<std::string>;

class AnalyticsBackendGATest : public ::testing::Test {
protected:
    // Clears the record first, so that the result holds only the lines of this one call. Init must
    // have run before, otherwise the call would be buffered and the list empty.
    Lines Sent(const std::function<void(AnalyticsBackendGA&)>& call) {
        sdk.Clear();
        call(backend);
        return sdk.Calls();
    }

    Testing::EngineHarness engine;
    // Neither the consent double nor the SDK is passed to the back end. Both are declared before
    // it, so they are in place when it is built and still there when it is destroyed.
    Testing::FakeConsent consent;
    Platform::GameAnalytics::ScriptedGameAnalytics sdk;
    AnalyticsBackendGA backend;
};

TEST_F(AnalyticsBackendGATest, InitStartsTheSdkSetsTheRemoteDimensionsAndFollowsConsentBeforeReplaying) {
    // Only dimensions 1 and 3 have a cached value, so the expected list has no line for dimension
    // 2.
    Engine::PlayerPrefs::SetString("game_analytics_custom_dimension_01_cached", "whales");
    Engine::PlayerPrefs::SetString("game_analytics_custom_dimension_03_cached", "ab_b");
    backend.CustomEvent("early");
    backend.Init();
    // The whole list is compared, so the order counts: the build is set before the SDK is
    // initialized, tracking and dimensions follow, and the buffered event comes last, when all of
    // these are in effect.
    EXPECT_EQ(sdk.Calls(), (Lines{"build " + Engine::Application::Version(), "initialize",
                                  "subscribe_mediation_impressions", "advertising_id_tracking off",
                                  "dimension1 whales", "dimension3 ab_b", "design early"}));
    EXPECT_TRUE(backend.IsInited());
    EXPECT_EQ(consent.changed.size(), 1u);
    EXPECT_EQ(consent.waitingForAdvertisingId.size(), 1u);
}

TEST_F(AnalyticsBackendGATest, EachTrackerOperationBecomesItsDesignOrProgressionEvents) {
    backend.Init();
    using B = AnalyticsBackendGA;
    // Level and game numbers up to 1000 are sent; 1001 drops the whole call, including its time
    // event. A game with a time sends a second event with a bucket: 125 s gives 5min, 45 s gives
    // 1min. Each tutorial step sends two events: one with everything in a single name, and one
    // starting with an underscore that keeps difficulty and raw seconds in separate parts. So 400
    // s appears as bucket 10 in the first and as 400 in the second.
    const struct {
        const char* what;
        // Takes the back end as a parameter, so the rows capture nothing and all run against the
        // fixture's instance.
        std::function<void(B&)> call;
        // An empty list is a real expectation: the operation must not reach the SDK at all.
        // Difficulty None is left out of progression names, but TutorialComplete sends it as text.
        Lines sent;
    } cases[] = {
        {"GameLoaded", [](B& b) { b.GameLoaded(); }, {"design GameLoaded"}},
        {"UIClick", [](B& b) { b.UIClick("Play"); }, {"design UIClick {ui_name=Play}"}},
        {"CustomEvent", [](B& b) { b.CustomEvent("GameLoadEnded"); }, {"design GameLoadEnded"}},
        {"CustomEventInt", [](B& b) { b.CustomEventInt("coins", -3); }, {"design coins {value=-3}"}},
        {"CustomEventString", [](B& b) { b.CustomEventString("skin", "red"); }, {"design skin {value=red}"}},
        {"CustomDesignEvent, all parts", [](B& b) { b.CustomDesignEvent("shop", "skin", "red", "buy"); },
         {"design shop:skin:red:buy"}},
        {"CustomDesignEvent, second part empty", [](B& b) { b.CustomDesignEvent("shop", "skin", "", "buy"); },
         {"design shop:skin:buy"}},
        {"TutorialComplete keeps None", [](B& b) { b.TutorialComplete(Difficulty::None); },
         {"design TutorialComplete:None"}},
        {"SetUserProperty", [](B& b) { b.SetUserProperty("ad_configuration", "ad_config_b"); },
         {"design user:ad_configuration:ad_config_b"}},
        {"SetKRUserId", [](B& b) { b.SetKRUserId("kr-1"); }, {"external_user_id kr-1"}},
        {"CustomProgressionStart", [](B& b) { b.CustomProgressionStart("tutorial_step_2", "", ""); },
         {"progression Start tutorial_step_2||"}},
        {"CustomProgressionComplete", [](B& b) { b.CustomProgressionComplete("a", "b", "c"); },
         {"progression Complete a|b|c"}},
        {"LevelStart at the cap", [](B& b) { b.LevelStart(1000, true); }, {"progression Start 1000||"}},
        {"LevelStart above the cap", [](B& b) { b.LevelStart(1001, false); }, {}},
        {"LevelComplete", [](B& b) { b.LevelComplete(7, false, 120, 3); }, {"progression Complete 7||"}},
        {"LevelFailed", [](B& b) { b.LevelFailed(8, false, 0, 0); }, {"progression Fail 8||"}},
        {"GameStart, None", [](B& b) { b.GameStart(7, Difficulty::None); }, {"progression Start Game_7||"}},
        {"GameStart above the cap", [](B& b) { b.GameStart(1001, Difficulty::Easy); }, {}},
        {"GameComplete, Hard, 125 s", [](B& b) { b.GameComplete(40, true, 12, Difficulty::Hard, 125); },
         {"progression Complete Game_Hard_12||", "progression Complete Game_Hard_5min||"}},
        {"GameFail, None, 45 s", [](B& b) { b.GameFail(3, false, 2, Difficulty::None, 45); },
         {"progression Fail Game_2||", "progression Fail Game_1min||"}},
        {"GameFail without time", [](B& b) { b.GameFail(3, false, 2, Difficulty::Easy, 0); },
         {"progression Fail Game_Easy_2||"}},
        {"GameFail above the cap sends no time event either",
         [](B& b) { b.GameFail(3, false, 1001, Difficulty::Easy, 300); }, {}},
        {"TutorialStepStart, None", [](B& b) { b.TutorialStepStart("1", Difficulty::None); },
         {"progression Start Tutorial_1||", "progression Start _Tutorial_1||"}},
        {"TutorialStepStart, Easy", [](B& b) { b.TutorialStepStart("1", Difficulty::Easy); },
         {"progression Start Tutorial_1_Easy||", "progression Start _Tutorial_1|Easy|"}},
        {"TutorialStepComplete, None, 45 s", [](B& b) { b.TutorialStepComplete("2", Difficulty::None, 45); },
         {"progression Complete Tutorial_2_1sec||", "progression Complete _Tutorial_2||45"}},
        {"TutorialStepComplete, Medium, 400 s", [](B& b) { b.TutorialStepComplete("3", Difficulty::Medium, 400); },
         {"progression Complete Tutorial_3_Medium_10sec||", "progression Complete _Tutorial_3|Medium|400"}},
        {"TutorialStepComplete without time", [](B& b) { b.TutorialStepComplete("2", Difficulty::None, 0); },
         {"progression Complete Tutorial_2||", "progression Complete _Tutorial_2||"}},
        {"TutorialSkipped", [](B& b) { b.TutorialSkipped("4", Difficulty::Expert, -5); },
         {"progression Fail Tutorial_4_Expert||", "progression Fail _Tutorial_4|Expert|"}},
        {"CustomProgressionFail sends nothing", [](B& b) { b.CustomProgressionFail("a", "", ""); }, {}},
        {"CurrencyAdd sends nothing", [](B& b) { b.CurrencyAdd("coins", 5, "shop"); }, {}},
        {"ScreenOpened sends nothing", [](B& b) { b.ScreenOpened("Shop"); }, {}},
        {"ReportScore sends nothing", [](B& b) { b.ReportScore(10, true); }, {}},
        {"LogResourceEvent", [](B& b) { b.LogResourceEvent(GAResourceFlowType::Source, "coins", 2.5f, "reward", "rv"); },
         {"resource Source coins 2.5 reward rv"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Sent(c.call), c.sent) << c.what;
}

TEST(AnalyticsBackendGA, TimeBucketsCountMinutesRoundedUpToFives) {
    // The pairs sit on both sides of each boundary. Seconds are cut to whole minutes first: 119 s
    // is 1 minute and stays in bucket 1, 120 s is 2 minutes and goes up to 5. 359 s is still 5
    // minutes, while 360 s is 6 and goes up to 10. Zero and negative times fall into bucket 1.
    const struct {
        int seconds;
        int bucket;
    } cases[] = {{-1, 1}, {0, 1}, {119, 1}, {120, 5}, {359, 5}, {360, 10}, {659, 10}, {660, 15}, {959, 15}, {960, 20}};
    for (const auto& c : cases) EXPECT_EQ(AnalyticsBackendGA::ClampTimeInSeconds(c.seconds), c.bucket) << c.seconds;
}

TEST_F(AnalyticsBackendGATest, WhatArrivesBeforeInitIsReplayedUserPropertiesAndDesignEventsFirst) {
    // The progression comes first on purpose: in the replay it must end up behind the design
    // events that were recorded after it.
    backend.CustomProgressionStart("p1", "", "");
    backend.CustomEvent("d1");
    backend.GameLoaded();
    backend.SetUserProperty("dynamic_ads", "true");
    backend.TutorialStepStart("1", Difficulty::None);
    // The user id and the resource event below it are not buffered, so they are lost when they
    // arrive before Init.
    backend.SetKRUserId("dropped-id");
    backend.LogResourceEvent(GAResourceFlowType::Sink, "coins", 1.0f, "a", "b");
    EXPECT_TRUE(sdk.Calls().empty()) << "nothing reaches the SDK before Init";
    EXPECT_EQ(backend.BufferedEventCount(), 2u);
    EXPECT_EQ(backend.BufferedPropertyCount(), 1u);
    // Three, from two calls: p1 gives one event and the tutorial step gives its usual two.
    EXPECT_EQ(backend.BufferedProgressionCount(), 3u);

    backend.Init();
    // Init also records its own set-up lines, which are filtered out here. The prefixes for
    // resource and external user id stay in the filter so that a replay of the two dropped calls
    // would show up.
    const Lines events = [&] {
        Lines sent;
        for (const auto& call : sdk.Calls())
            if (call.rfind("design ", 0) == 0 || call.rfind("progression ", 0) == 0 || call.rfind("resource", 0) == 0 ||
                call.rfind("external", 0) == 0)
                sent.push_back(call);
        return sent;
    }();
    EXPECT_EQ(events, (Lines{"design user:dynamic_ads:true", "design d1", "design GameLoaded", "progression Start p1||",
                             "progression Start Tutorial_1||", "progression Start _Tutorial_1||"}));
    // Emptied by the replay, so nothing is left that could be sent a second time.
    EXPECT_EQ(backend.BufferedEventCount() + backend.BufferedPropertyCount() + backend.BufferedProgressionCount(), 0u);

    sdk.Clear();
    backend.CustomEvent("after");
    EXPECT_EQ(sdk.Calls(), Lines{"design after"}) << "after Init nothing is kept";
}

TEST_F(AnalyticsBackendGATest, AdvertisingIdTrackingStaysOffUntilConsentIsSetAndFollowsEveryChange) {
    consent.kindral = true;  // the rewards platform's consent alone does not count while none is set
    backend.Init();
    EXPECT_EQ(sdk.CallsStartingWith("advertising_id_tracking"), Lines{"advertising_id_tracking off"});

    sdk.Clear();
    // Tracking goes on only when both arguments are true. Each notice sends its own line, even if
    // the state is the same as before: the third change repeats off. The advertising id becoming
    // ready sends the current state once more, so five notices give five lines.
    consent.Change(true, true);
    consent.Change(true, false);
    consent.Change(false, true);
    consent.Change(true, true);
    consent.AdvertisingIdReady();
    EXPECT_EQ(sdk.Calls(), (Lines{"advertising_id_tracking on", "advertising_id_tracking off",
                                  "advertising_id_tracking off", "advertising_id_tracking on",
                                  "advertising_id_tracking on"}));
}

TEST(AnalyticsBackendGA, ConsentNoticesAfterTheBackEndIsGoneDoNothing) {
    Testing::EngineHarness engine;
    Testing::FakeConsent consent;
    Platform::GameAnalytics::ScriptedGameAnalytics sdk;
    {
        // The inner scope ends the back end's life while the consent double and the SDK live on,
        // so both are still able to send and record.
        AnalyticsBackendGA backend;
        backend.Init();
    }
    sdk.Clear();
    // With both values true a living back end would send a line here, so an empty record shows
    // that its subscriptions no longer act.
    consent.Change(true, true);
    consent.AdvertisingIdReady();
    EXPECT_TRUE(sdk.Calls().empty());
}

TEST_F(AnalyticsBackendGATest, ASecondInitOnlyLogsTheError) {
    backend.Init();
    // Removes the lines of the first Init, so that the empty record below speaks for the second
    // one alone.
    sdk.Clear();
    Testing::LogCapture log;
    backend.Init();
    EXPECT_TRUE(sdk.Calls().empty());
    EXPECT_TRUE(log.Contains("[AnalyticsBackendGA] Backend has been already initialized"));
    // A second subscription would make every later consent change send its tracking line twice.
    EXPECT_EQ(consent.changed.size(), 1u) << "subscribed once";
}

}  // namespace
