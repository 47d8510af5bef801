/*
 * Boots the game through its real start scene and follows the preloader by what it leaves behind:
 * two shared variables for progress and status, the order of analytics events, and the scene that
 * ends up active. The services are initialised before the start scene is loaded, and the tests
 * then step the clock. The preloader waits for remote configuration or for 5 s of game time,
 * starts the tracker, reports the waiting time and loads the gameplay scene. A second fixture
 * repeats this with a data folder and reads the events back from the log on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/BootScene.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/Preloader/Preloader.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "platform/AnalyticsLog/AnalyticsLog.h"
#include "sdk/Analytics/MorvaneEventTracker.h"
#include "sdk/Runtime/Variables/FloatVariable.h"
#include "sdk/Runtime/Variables/StringVariable.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Ricolith;

class BootScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::Reset();
        OvKit::AppInit::InitializeServices({
            {"AdNetworksManager", &AdNetworksManager::InitializeService},
            {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
            {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
        });
        // RegisterGameStart both registers what the runtime can load and returns the scene to
        // begin with, so it has to run before the load.
        engine_.Runtime().Scenes().LoadScene(RegisterGameStart(engine_.Runtime()));
    }

    float Progress() const { return Engine::Assets::Get<MorvaneSDK::Variables::FloatVariable>("sceneLoadProgress").Value(); }
    std::string Status() const {
        return Engine::Assets::Get<MorvaneSDK::Variables::StringVariable>("sceneLoadProgressInformation").Value().value_or("");
    }
    // Index of an event, or -1.
    int IndexOf(const std::string& e) const {
        for (std::size_t i = 0; i < analytics_.events.size(); ++i)
            if (analytics_.events[i] == e) return static_cast<int>(i);
        return -1;
    }

    // Declared before the engine, so the recorder exists before the engine is built and is
    // destroyed after it.
    Testing::AnalyticsRecorder analytics_;
    Testing::EngineHarness engine_;
};

TEST_F(BootScene, WithoutRemoteConfigurationGoesOnAfterFiveSecondsOfGameTimeAndLoadsTheGameplayScene) {
    engine_.Step();
    EXPECT_EQ(IndexOf("GameLoad"), 0);
    EXPECT_EQ(Status(), Preloader::UpdatingText);
    // About 2.5 s of the 5 s wait, hence a progress of one half.
    engine_.StepSeconds(2.5);
    EXPECT_NEAR(Progress(), 0.5f, 0.02f);
    EXPECT_EQ(IndexOf("Init"), -1);
    engine_.StepUntil(400, [&] { return IndexOf("Init") >= 0; }, "the tracker starts");
    // The tolerance is a little more than one frame of 1/60 s.
    EXPECT_NEAR(Engine::Time::GameTime(), 5.0, 0.02);
    EXPECT_EQ(IndexOf("Init"), 1) << "GameLoad was sent before the tracker started";
    EXPECT_EQ(IndexOf("FirebaseLoadTime_over_2s"), 2);
    EXPECT_EQ(Status(), Preloader::LoadingText);
    // The end of the wait does not complete the progress; the value 1 is kept for the loaded
    // scene.
    EXPECT_LT(Progress(), 1.0f);
    engine_.StepUntil(20, [&] { return IndexOf("GameLoadEnded") >= 0; }, "the gameplay scene loads");
    EXPECT_EQ(Progress(), 1.0f);
    EXPECT_EQ(GameAssets::Get().activeSkinId->Value(), 1);
    engine_.StepFrames(3);
    EXPECT_EQ(engine_.Runtime().ActiveScene().Name(), GameplayNewFeatureScene);
    EXPECT_NE(Engine::FindObjectOfType<InGameGUI>(), nullptr);
}

TEST_F(BootScene, RemoteConfigurationArrivingAfter04sEndsTheWaitInThatFrame) {
    // The small allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one more frame.
    engine_.StepUntil(60, [] { return Engine::Time::GameTime() >= 0.4 - 1e-6; }, "0.4 s pass");
    EXPECT_EQ(IndexOf("Init"), -1);
    OvKit::FirebaseRemoteConfigController::IsUpdated = true;
    engine_.Step();
    EXPECT_EQ(IndexOf("Init"), 1);
    // One frame after 0.4 s is about 0.417 s, between the bounds 0.3 and 0.5.
    EXPECT_EQ(IndexOf("FirebaseLoadTime_under_0.5s"), 2);
    EXPECT_EQ(Status(), Preloader::LoadingText);
    // The flag is static and outlives the fixture; left on, it would end the wait at once in later
    // tests of the same process.
    OvKit::FirebaseRemoteConfigController::IsUpdated = false;
}

TEST_F(BootScene, WithoutAGameplaySceneToLoadSaysSoAndEndsTheProgramWithAFailure) {
    SkinSettings& skins = *GameAssets::Get().skinSettings;
    // The settings are a shared asset and are changed in place, so the shipped list is copied here
    // and put back at the end.
    const std::vector<SkinDescription> shipped = skins._skinDescriptions;
    skins._skinDescriptions = {{0, "Nowhere", false}, {1, "Elsewhere", true}};
    // Assigning the list does not trigger this hook, so it is called by hand after both
    // replacements.
    skins.OnAfterDeserialize();
    Testing::LogCapture log;
    // Half a second beyond the 5 s wait, enough for the failed load to be noticed.
    engine_.StepSeconds(5.5);
    EXPECT_TRUE(engine_.Runtime().QuitRequested());
    EXPECT_EQ(engine_.Runtime().QuitExitCode(), 1);
    EXPECT_EQ(log.Count("the game cannot start"), 1) << log.All();
    skins._skinDescriptions = shipped;
    skins.OnAfterDeserialize();
}

// A run whose cached remote switch turns game analytics on, with the analytics log in its data folder.
class BootSceneAnalytics : public ::testing::Test {
protected:
    // The tracker is reset so that no earlier instance is carried over, and the cached switch is
    // stored before the services and the scene start, in time for their first read.
    void SetUp() override {
        MorvaneSDK::Analytics::MorvaneEventTracker::ResetInstance();
        Engine::PlayerPrefs::SetInt("game_analytics_enabled_cached", 1);
        Engine::Screen::Reset();
        Engine::InputSystem::Current();
        OvKit::AppInit::InitializeServices({
            {"AdNetworksManager", &AdNetworksManager::InitializeService},
            {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
            {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
        });
        engine_.Runtime().Scenes().LoadScene(RegisterGameStart(engine_.Runtime()));
    }
    // Runs before the fixture's members are destroyed, so the tracker is reset while the engine
    // and the data folder still exist.
    void TearDown() override { MorvaneSDK::Analytics::MorvaneEventTracker::ResetInstance(); }

    // The names of the game-analytics design events in the log, in order.
    std::vector<std::string> DesignEvents() const {
        // Each line of the log is parsed as one JSON record, and records for other sinks or of
        // other kinds are passed over. If the log cannot be opened, the result is an empty list.
        std::vector<std::string> names;
        std::ifstream in(data_.Path() / Platform::AnalyticsLog::FileName);
        for (std::string line; std::getline(in, line);) {
            const auto record = Engine::Json::parse(line);
            if (record["sink"] == "game_analytics" && record["kind"] == "design") names.push_back(record["name"]);
        }
        return names;
    }

    Testing::AnalyticsRecorder analytics_;
    // Must stay above the engine: members are built in the order of declaration, and the engine's
    // options take this folder's path.
    Testing::TempDir data_;
    Testing::EngineHarness engine_{{.dataDir = data_.Path()}};
};

TEST_F(BootSceneAnalytics, TheEventsAfterTheTrackerStartsReachTheAnalyticsLogAndGameLoadDoesNot) {
    engine_.StepUntil(
        400, [&] { return analytics_.Count("GameLoadEnded") > 0; }, "the gameplay scene loads");
    engine_.StepFrames(5);
    // GameLoad went before the tracker started; the screens of the gameplay scene follow its load.
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"FirebaseLoadTime_over_2s", "GameLoadEnded", "MainMenuLoaded", "GamePlayLoaded"}));
}

TEST(Preloader, LoadTimeBucketsSplitAtTheirUpperBounds) {
    // A bound belongs to the bucket above it: 0.29 is under 0.3 s, while 0.3 itself already counts
    // as under 0.5 s, and 2.0 as over 2 s.
    const struct {
        float seconds;
        const char* bucket;
    } cases[] = {{0.0f, "under_0.3s"}, {0.29f, "under_0.3s"}, {0.3f, "under_0.5s"}, {0.5f, "under_1s"},
                 {1.0f, "under_2s"},   {1.99f, "under_2s"},   {2.0f, "over_2s"},    {5.0f, "over_2s"}};
    for (const auto& c : cases) EXPECT_EQ(Preloader::LoadTimeBucket(c.seconds), c.bucket) << c.seconds;
}

}  // namespace
