#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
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
        Engine::InputSystem::Install(engine_.Runtime());
        OvKit::AppInit::InitializeServices({
            {"AdNetworksManager", &AdNetworksManager::InitializeService},
            {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
            {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
        });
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

    Testing::AnalyticsRecorder analytics_;
    Testing::EngineHarness engine_;
};

TEST_F(BootScene, WithoutRemoteConfigurationGoesOnAfterFiveSecondsOfGameTimeAndLoadsTheGameplayScene) {
    engine_.Step();
    EXPECT_EQ(IndexOf("GameLoad"), 0);
    EXPECT_EQ(Status(), Preloader::UpdatingText);
    engine_.StepSeconds(2.5);
    EXPECT_NEAR(Progress(), 0.5f, 0.02f);
    EXPECT_EQ(IndexOf("Init"), -1);
    engine_.StepUntil(400, [&] { return IndexOf("Init") >= 0; }, "the tracker starts");
    EXPECT_NEAR(Engine::Time::GameTime(), 5.0, 0.02);
    EXPECT_EQ(IndexOf("Init"), 1) << "GameLoad was sent before the tracker started";
    EXPECT_EQ(IndexOf("FirebaseLoadTime_over_2s"), 2);
    EXPECT_EQ(Status(), Preloader::LoadingText);
    EXPECT_LT(Progress(), 1.0f);
    engine_.StepUntil(20, [&] { return IndexOf("GameLoadEnded") >= 0; }, "the gameplay scene loads");
    EXPECT_EQ(Progress(), 1.0f);
    EXPECT_EQ(GameAssets::Get().activeSkinId->Value(), 1);
    engine_.StepFrames(3);
    EXPECT_EQ(engine_.Runtime().ActiveScene().Name(), GameplayNewFeatureScene);
    EXPECT_NE(Engine::FindObjectOfType<InGameGUI>(), nullptr);
}

TEST_F(BootScene, RemoteConfigurationArrivingAfter04sEndsTheWaitInThatFrame) {
    engine_.StepUntil(60, [] { return Engine::Time::GameTime() >= 0.4 - 1e-6; }, "0.4 s pass");
    EXPECT_EQ(IndexOf("Init"), -1);
    OvKit::FirebaseRemoteConfigController::IsUpdated = true;
    engine_.Step();
    EXPECT_EQ(IndexOf("Init"), 1);
    EXPECT_EQ(IndexOf("FirebaseLoadTime_under_0.5s"), 2);
    EXPECT_EQ(Status(), Preloader::LoadingText);
    OvKit::FirebaseRemoteConfigController::IsUpdated = false;
}

TEST_F(BootScene, WithoutAGameplaySceneToLoadSaysSoAndEndsTheProgramWithAFailure) {
    SkinSettings& skins = *GameAssets::Get().skinSettings;
    const std::vector<SkinDescription> shipped = skins._skinDescriptions;
    skins._skinDescriptions = {{0, "Nowhere", false}, {1, "Elsewhere", true}};
    skins.OnAfterDeserialize();
    Testing::LogCapture log;
    engine_.StepSeconds(5.5);
    EXPECT_TRUE(engine_.Runtime().QuitRequested());
    EXPECT_EQ(engine_.Runtime().QuitExitCode(), 1);
    EXPECT_EQ(log.Count("the game cannot start"), 1) << log.All();
    skins._skinDescriptions = shipped;
    skins.OnAfterDeserialize();
}

TEST(Preloader, LoadTimeBucketsSplitAtTheirUpperBounds) {
    const struct {
        float seconds;
        const char* bucket;
    } cases[] = {{0.0f, "under_0.3s"}, {0.29f, "under_0.3s"}, {0.3f, "under_0.5s"}, {0.5f, "under_1s"},
                 {1.0f, "under_2s"},   {1.99f, "under_2s"},   {2.0f, "over_2s"},    {5.0f, "over_2s"}};
    for (const auto& c : cases) EXPECT_EQ(Preloader::LoadTimeBucket(c.seconds), c.bucket) << c.seconds;
}

}  // namespace
