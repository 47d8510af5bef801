#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/net/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/BannerOverlay.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

// The ads facade and the dialogs it uses, created as the bootstrap creates them; ads never
// initialise here (no mediation SDK).
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        OvKit::AppInit::InitializeServices({
            {"AdNetworksManager", &AdNetworksManager::InitializeService},
            {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
            {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
        });
        engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
        engine.Runtime().Scenes().LoadScene("Empty");
        engine.StepFrames(2);
    }
    AdNetworksManager& Ads() { return *AdNetworksManager::instance(); }
    const Engine::DialogRequest* Dialog() { return Engine::DialogOverlay::Current().CurrentDialog(); }

    Testing::EngineHarness engine;
    Testing::KitState kit;
};

TEST_F(AdsFixture, NeverInitialisedKeepsQueuedActionsAndAnswersFalse) {
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_FALSE(AdNetworksManager::Initialized());
    EXPECT_FALSE(Ads().RewardedVideoLoaded());
    int runs = 0;
    AdNetworksManager::ExecuteWhenInitialized([&] { ++runs; });
    AdNetworksManager::ExecuteWhenInitialized([&] { ++runs; });
    engine.StepSeconds(2.0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 2u);
}

TEST_F(AdsFixture, BannerQueuesItselfOnlyWhenForced) {
    Ads().ShowBanner("", "", false);
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 0u);
    Ads().ShowBanner("unit", "place", true);
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 1u);
    Ads().HideBanner();
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 1u);
}

TEST_F(AdsFixture, InterstitialRequestsAreRecordedAndShowNothing) {
    Ads().ShowInterstitial("mid_game", "midInter");
    Ads().ShowInterstitialStandard();
    EXPECT_EQ(Ads().InterstitialRequestCount(), 2u);
    ASSERT_TRUE(Ads().LastInterstitialRequest());
    EXPECT_EQ(Ads().LastInterstitialRequest()->unitName, "");
    EXPECT_EQ(Ads().LastInterstitialRequest()->placement, "standardInter");
    engine.StepFrames(3);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(AdsFixture, RewardedRequestAnswersFalseWithTheNotReadyMessage) {
    Engine::Network::SetReachabilityOverride(true);
    std::vector<bool> answers;
    Ads().ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "extraBalls", nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
    engine.StepUntil(30, [&] { return Dialog() != nullptr; }, "the native message");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->message, "Ads are not ready. Please wait and try again.");
    EXPECT_EQ(Dialog()->title, "");
    ASSERT_EQ(Dialog()->buttons.size(), 1u);
    EXPECT_EQ(Dialog()->buttons[0].text, "Ok");
    Engine::Network::SetReachabilityOverride(std::nullopt);
}

TEST_F(AdsFixture, RewardedRequestOfflineShowsTheConnectionMessage) {
    Engine::Network::SetReachabilityOverride(false);
    bool answered = false;
    Ads().ShowRewardedVideo([&](bool watched) { answered = !watched; }, "", false, "undo", nullptr);
    EXPECT_TRUE(answered);
    engine.StepUntil(30, [&] { return Dialog() != nullptr; }, "the native message");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->message, "Please check your internet connection and try again");
    Engine::Network::SetReachabilityOverride(std::nullopt);
}

TEST_F(AdsFixture, RewardedRequestsWithinHalfASecondAreIgnored) {
    int calls = 0;
    auto request = [&] { Ads().ShowRewardedVideo([&](bool) { ++calls; }, "", false, "oneMoreChance", nullptr); };
    request();
    engine.StepSeconds(0.3);
    request();
    EXPECT_EQ(calls, 1);
    engine.StepSeconds(0.3);
    request();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsFixture, DisableAdsIsKeptInTheKitPreferences) {
    Ads().DisableAds();
    ASSERT_TRUE(Engine::PlayerPrefs::HasKey("__ALLINONE_ADS_ENABLED"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("__ALLINONE_ADS_ENABLED", 1), 0);
}

TEST_F(AdsFixture, EarlyInterstitialTimerCanBePaused) {
    auto* early = OvKit::AdNetworks::EarlyInters::instance();
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->TimerPaused);
    early->TimerPaused = true;
    EXPECT_TRUE(OvKit::AdNetworks::EarlyInters::instance()->TimerPaused);
}

TEST(BannerOverlay, BannerHeightIsTheAdaptiveHeightInScreenPixels) {
    Engine::Screen::SetDpi(320.0f);
    EXPECT_FLOAT_EQ(OvKit::AdNetworks::BannerOverlay::BannerHeight(), 100.0f);
    Engine::Screen::SetDpi(160.0f);
    EXPECT_FLOAT_EQ(OvKit::AdNetworks::BannerOverlay::BannerHeight(), 50.0f);
    Engine::Screen::Reset();
}

TEST(AdsServiceRegistry, FacadeComesRightAfterTheInitializerAndEarlyInterstitialLast) {
    std::vector<std::string> names;
    for (const auto& t : OvKit::AppInit::GetTypesInit()) names.push_back(t.name);
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return OvKit::AppInit::getOrder(a) < OvKit::AppInit::getOrder(b);
    });
    ASSERT_FALSE(names.empty());
    const std::size_t first = names.front() == "ServicesInitializer" ? 1 : 0;
    ASSERT_GT(names.size(), first);
    EXPECT_EQ(names[first], "AdNetworksManager");
    EXPECT_EQ(names.back(), "EarlyInters");
}

}  // namespace
