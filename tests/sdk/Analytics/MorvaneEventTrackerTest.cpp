#include "sdk/Analytics/MorvaneEventTracker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/GameAnalytics/ScriptedGameAnalytics.h"
#include "sdk/Analytics/Actions/ActionTrackUIClick.h"
#include "sdk/Analytics/Backends/AnalyticsBackendFirebase.h"
#include "sdk/Analytics/Backends/AnalyticsBackendGA.h"
#include "tests/sdk/Analytics/AnalyticsTestSupport.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::Analytics::Difficulty;
using MorvaneSDK::Analytics::MorvaneEventTracker;
using Lines = std::vector<std::string>;

class MorvaneEventTrackerTest : public ::testing::Test {
protected:
    void SetUp() override { MorvaneEventTracker::ResetInstance(); }
    void TearDown() override { MorvaneEventTracker::ResetInstance(); }

    // The remote switch as an earlier run cached it.
    static void GameAnalyticsSwitch(bool on) { Engine::PlayerPrefs::SetInt("game_analytics_enabled_cached", on ? 1 : 0); }
    Lines GameEvents() const {
        Lines events;
        for (const auto& call : sdk.Calls())
            if (call.rfind("design ", 0) == 0 || call.rfind("progression ", 0) == 0) events.push_back(call);
        return events;
    }
    MorvaneEventTracker& Tracker() { return MorvaneEventTracker::Instance(); }

    Testing::TempDir data;
    Testing::EngineHarness engine{{.dataDir = data.Path()}};
    Testing::FakeConsent consent;
    Platform::GameAnalytics::ScriptedGameAnalytics sdk;
};

TEST_F(MorvaneEventTrackerTest, EveryGameEventAfterInitReachesTheGameAnalyticsBackEndInOrderAndNoneBefore) {
    GameAnalyticsSwitch(true);
    Testing::LogCapture log;
    MorvaneEventTracker::CustomEvent("GameLoad");
    EXPECT_TRUE(log.Contains("[MorvaneEventTracker] 'GameLoad' sent before Init reaches no back-end"));
    MorvaneEventTracker::Init();
    ASSERT_EQ(Tracker().BackendCount(), 2u);
    EXPECT_NE(dynamic_cast<MorvaneSDK::Analytics::AnalyticsBackendFirebase*>(Tracker().Backend(0)), nullptr);
    EXPECT_NE(dynamic_cast<MorvaneSDK::Analytics::AnalyticsBackendGA*>(Tracker().Backend(1)), nullptr);

    // The system's own events, as their senders send them.
    MorvaneEventTracker::CustomEvent("FirebaseLoadTime_under_0.5s");
    MorvaneEventTracker::CustomEvent("GameLoadEnded");
    MorvaneEventTracker::CustomEvent("MainMenuLoaded");
    MorvaneEventTracker::CustomEvent("GamePlayLoaded");
    MorvaneEventTracker::CustomEvent("tutorial_start");
    MorvaneEventTracker::CustomProgressionComplete("tutorial_step_1", "", "");
    MorvaneEventTracker::CustomProgressionStart("tutorial_step_1");
    MorvaneEventTracker::CustomEvent("tutorial_step_1");
    MorvaneEventTracker::CustomEvent("tutorial_end");
    MorvaneEventTracker::CustomEvent("TutorialHowToPlay");
    MorvaneEventTracker::CustomEvent("Highscore_12");
    MorvaneEventTracker::GameLoaded();
    MorvaneSDK::Analytics::ActionTrackUIClick click;
    click.uiName = "ShopButton";
    click.Do();
    MorvaneEventTracker::CustomProgressionFail("tutorial_step_1", "", "");
    MorvaneEventTracker::CurrencyAdd("coins", 3, "pickup");
    MorvaneEventTracker::ScreenOpened("Shop");
    MorvaneEventTracker::ReportScore(12, true);

    EXPECT_EQ(GameEvents(), (Lines{"design FirebaseLoadTime_under_0.5s", "design GameLoadEnded", "design MainMenuLoaded",
                                   "design GamePlayLoaded", "design tutorial_start",
                                   "progression Complete tutorial_step_1||", "progression Start tutorial_step_1||",
                                   "design tutorial_step_1", "design tutorial_end", "design TutorialHowToPlay",
                                   "design Highscore_12", "design GameLoaded", "design UIClick {ui_name=ShopButton}"}));
    for (const auto& line : Testing::AnalyticsLogLines(data.Path()))
        EXPECT_NE(line["sink"], "app_services") << "the app-services back-end ignores the game's events: " << line;
}

TEST_F(MorvaneEventTrackerTest, WithTheSwitchOffAtInitOnlyTheAppServicesBackEndIsThereAndNoGameEventLeaves) {
    for (bool cachedOff : {false, true}) {
        MorvaneEventTracker::ResetInstance();
        if (cachedOff) GameAnalyticsSwitch(false);  // else never fetched nor cached
        MorvaneEventTracker::Init();
        ASSERT_EQ(Tracker().BackendCount(), 1u);
        EXPECT_NE(dynamic_cast<MorvaneSDK::Analytics::AnalyticsBackendFirebase*>(Tracker().Backend(0)), nullptr);
        MorvaneEventTracker::CustomEvent("GameLoadEnded");
        MorvaneEventTracker::UIClick("Play");
        MorvaneEventTracker::GameStart(Difficulty::Easy);
        GameAnalyticsSwitch(true);
        MorvaneEventTracker::CustomEvent("later");
        Engine::PlayerPrefs::DeleteKey("game_analytics_enabled_cached");
    }
    EXPECT_TRUE(sdk.Calls().empty());
    EXPECT_TRUE(Testing::AnalyticsLogLines(data.Path()).empty());
}

TEST_F(MorvaneEventTrackerTest, GameResultsCountTheGameFirstAndPassTheDifficultysOwnCount) {
    GameAnalyticsSwitch(true);
    MorvaneEventTracker::Init();
    MorvaneEventTracker::GameStart(Difficulty::Easy);
    MorvaneEventTracker::GameStart(Difficulty::Easy);
    MorvaneEventTracker::GameStart(Difficulty::Easy);
    MorvaneEventTracker::GameFail(10, false, Difficulty::Easy, 0);
    MorvaneEventTracker::GameFail(11, false, Difficulty::Easy, 0);
    sdk.Clear();
    MorvaneEventTracker::GameFail(12, true, Difficulty::Easy, 130);
    MorvaneEventTracker::GameComplete(40, true, Difficulty::Hard, 0);
    MorvaneEventTracker::GameStart(Difficulty::None);
    EXPECT_EQ(GameEvents(), (Lines{"progression Fail Game_Easy_3||", "progression Fail Game_Easy_5min||",
                                   "progression Complete Game_Hard_1||", "progression Start Game_1||"}));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MORVANE_STATS_TOTAL_GAMES_PLAYED"), 4);
}

TEST_F(MorvaneEventTrackerTest, ASecondInitIsIgnoredSoNothingIsDeliveredTwiceAndOneSessionIsCounted) {
    GameAnalyticsSwitch(true);
    MorvaneEventTracker::Init();
    const std::string session = Tracker().Stats().SessionId();
    Testing::LogCapture log;
    MorvaneEventTracker::Init();
    EXPECT_TRUE(log.Contains("Init called again"));
    EXPECT_EQ(Tracker().BackendCount(), 2u);
    EXPECT_EQ(Tracker().Stats().TotalSessionsPlayed(), 1);
    EXPECT_EQ(Tracker().Stats().SessionId(), session);
    EXPECT_EQ(sdk.CallsStartingWith("initialize").size(), 1u);
    sdk.Clear();
    MorvaneEventTracker::CustomEvent("GameLoadEnded");
    EXPECT_EQ(GameEvents(), Lines{"design GameLoadEnded"});
}

TEST_F(MorvaneEventTrackerTest, UserPropertiesAndTheUserIdReachBothBackEnds) {
    GameAnalyticsSwitch(true);
    MorvaneEventTracker::Init();
    MorvaneEventTracker::SetUserProperty("dynamic_ads", "true");
    MorvaneEventTracker::SetKRUserId("kr-user-1");
    EXPECT_EQ(GameEvents(), Lines{"design user:dynamic_ads:true"});
    EXPECT_EQ(sdk.CallsStartingWith("external_user_id"), Lines{"external_user_id kr-user-1"});
    const auto lines = Testing::AnalyticsLogLines(data.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "user_property");
    EXPECT_EQ(lines[1]["kind"], "user_id");
}

}  // namespace
