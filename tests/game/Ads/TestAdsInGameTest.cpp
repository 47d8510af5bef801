/*
 * Plays the game headless with a desktop mediation SDK set to short delays and checks the ads a
 * player meets. The fixture points the global SDK slots at its own members, waits until the game
 * is playable, then starts the ads and steps until a rewarded video is loaded, so a test body
 * begins with ads ready. From there one test goes from game over through a watched rewarded ad to
 * a revived game. The other takes banner, interstitial and rewarded ad in turn on two phone
 * profiles, measuring the banner against the footer and saving pictures.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsManager.h"
#include "game/TutorialController/TutorialController.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "platform/AdMediation/DesktopMediationSdk.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/TestAdViews.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/support/GameHarness.h"
#include "tests/kit/support/ScriptedAds.h"
#include "tests/support/UiProbe.h"

namespace {

using namespace Ricolith;
using Platform::AdMediation::DesktopMediationSdk;
using Platform::AdMediation::MediationSdk;
using Platform::AdMediation::TestAdsSettings;
using Testing::GameHarness;

// The close button (1.0) comes well before the reward (2.0), so a check made 1.2 seconds into a
// rewarded ad falls between the two.
TestAdsSettings Quick() {
    TestAdsSettings s;
    s.initDelay = 0.2f;
    s.loadDelay = 0.2f;
    s.closeButtonAfter = 1.0f;
    s.rewardAfter = 2.0f;
    s.headlessCloseDelay = 0.3f;
    return s;
}

// The game with the desktop mediation SDK in test mode (headless: full-screen ads close by
// themselves once watched), brought up as the start-up chain would.
class TestAdsInGame : public ::testing::Test {
protected:
    // The SDK slots and the test ids are set before Initialize, which starts the ads against them.
    // The wait needs both conditions, as the tests show a rewarded ad without a load of their own
    // first.
    explicit TestAdsInGame(const char* device = "desktop") : game(Options(device)) {
        MediationSdk::Use(&sdk);
        Platform::HeaderBidding::HeaderBiddingSdk::Use(&bidding);
        game.WaitUntilPlayable();
        Testing::ScriptedAds::UseTestIds();
        game.Ads().Initialize(true);
        game.StepUntil(200, [this] { return AdNetworksManager::Initialized() && game.Ads().RewardedVideoLoaded(); },
                       "test ads up and a rewarded video loaded");
    }
    // The slots hold addresses of members, so they are cleared here, before the members are
    // destroyed. The reset keeps a phone profile from leaking into the next test.
    ~TestAdsInGame() override {
        MediationSdk::Use(nullptr);
        Platform::HeaderBidding::HeaderBiddingSdk::Use(nullptr);
        Engine::Screen::Reset();
    }
    static GameHarness::Options Options(const char* device) {
        GameHarness::Options options;
        const Engine::DeviceProfile* profile = Engine::DeviceProfiles::Find(device);
        // The profile is looked up outside the hook and captured as a pointer. An unknown device
        // name gives null and leaves the screen as it was. The tutorial is marked complete so that
        // the game starts in normal play.
        options.beforeLoad = [profile] {
            if (profile) Engine::Screen::ApplyProfile(*profile);
            OvKit::PlayerPrefsManagerCached::SetBool(TutorialController::CompletedPrefsKey, true);
        };
        return options;
    }
    UIManager& Ui() { return *Engine::FindObjectOfType<UIManager>(); }

    // Declaration order matters: members are destroyed in reverse, so the game goes first, while
    // the SDK and the bidding recorder still exist.
    DesktopMediationSdk sdk{Quick()};
    Platform::HeaderBidding::RecordingHeaderBiddingSdk bidding;
    GameHarness game;
};

TEST_F(TestAdsInGame, OneMoreChanceShowsARewardedTestAdAndTheWatchedAdRevivesTheGame) {
    for (int turn = 0; turn < 4; ++turn) {
        // Aims at -20, 0, 20 and 40 degrees over the four turns, and lets a turn end before the
        // next shot.
        game.PressAndRelease(game.AimPoint(20.0f * turn - 20.0f));
        game.WaitUntilTurnOver();
        game.StepFrames(30);
    }
    const std::size_t rows = Scripts::RowsManager::instance->Rows().size();
    // The revival takes two rows away, so three is the fewest that still leaves one on the field.
    ASSERT_GE(rows, 3u);
    game.Manager().GameOver();
    game.Step();
    ASSERT_TRUE(Ui().IsEntityActive<OneMoreChanceGUI>());
    game.StepSeconds(1.0);
    Engine::FindObjectOfType<OneMoreChanceGUI>()->_useChanceButton->Press();
    // There is no step between the press and this check: the ad has to open within the button's
    // own handler.
    ASSERT_NE(sdk.FullScreenAd(), nullptr) << "the rewarded test ad covers the game";
    EXPECT_EQ(sdk.FullScreenAd()->Heading(), "Test Ad");
    EXPECT_TRUE(game.Ads().IsShowingRewarded());
    // Nothing presses close. The headless ad ends by itself once watched, and the 300 frames, five
    // seconds at 60 a second, leave room beyond the reward delay of two.
    game.StepUntil(60 * 5, [this] { return game.Manager().IsGameRunning(); }, "the game revived");
    EXPECT_EQ(sdk.FullScreenAd(), nullptr);
    EXPECT_EQ(Scripts::RowsManager::instance->Rows().size(), rows - 2);
    EXPECT_TRUE(Ui().IsEntityActive<InGameGUI>());
    EXPECT_FALSE(Ui().IsEntityActive<GameOverGUI>());
}

// Pictures of the banner, a test interstitial and a rewarded test ad on two phones, with the
// banner kept off the game's footer.
class TestAdsScreenshots : public TestAdsInGame, public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam is static and set before the test object is built, so it can already be passed to
    // the base constructor.
    TestAdsScreenshots() : TestAdsInGame(GetParam()) {}
};

TEST_P(TestAdsScreenshots, BannerInterstitialAndRewardedAreDrawnAndTheBannerLeavesTheFooterFree) {
    const std::string name = GetParam();
    game.StepUntil(120, [this] { return game.Ads().IsBannerShowing(); }, "the banner shown");
    game.StepFrames(2);
    Platform::AdMediation::TestBannerView* banner = sdk.BannerView(Testing::ScriptedAds::BANNER_ID);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->IsVisible());
    const Engine::Rect strip = Testing::UiProbe::ScreenRect(*banner->Strip());
    // The strip is 50 density-independent units high: at a density of 3 that is 150 pixels, give
    // or take one.
    EXPECT_NEAR(strip.height, 50.0f * Engine::Screen::Density(), 1.0f);
    auto* inGame = Engine::FindObjectOfType<InGameGUI>();
    ASSERT_TRUE(inGame && inGame->_gameplayFooterView);
    const auto* footerRect = dynamic_cast<const Engine::RectTransform*>(&inGame->_gameplayFooterView->transform());
    ASSERT_NE(footerRect, nullptr);
    const Engine::Rect footer = Testing::UiProbe::ScreenRect(*footerRect);
    // Screen y grows upward, so the footer's lower edge must reach the strip's upper edge. With a
    // strip from 0 to 150, a footer starting at 149.5 still passes, which absorbs rounding.
    EXPECT_GE(footer.y + 0.5f, strip.y + strip.height) << "the banner covers the footer";
    Testing::Shoot(game, name + "_ads_banner.png");

    game.Ads().ShowInterstitialNoTimers("");
    game.StepUntil(60, [this] { return sdk.FullScreenAd() != nullptr; }, "the test interstitial");
    game.StepSeconds(0.5);
    Testing::Shoot(game, name + "_ads_interstitial.png", false);
    // The interstitial must be gone before the rewarded ad is asked for, or the next non-null
    // check could see the wrong ad.
    game.StepUntil(60 * 4, [this] { return sdk.FullScreenAd() == nullptr; }, "the interstitial closed");
    game.StepUntil(200, [this] { return game.Ads().RewardedVideoLoaded(); }, "a rewarded video loaded");
    game.StepSeconds(1.0);

    bool answered = false;
    // The callback writes to a local by reference, so the test keeps stepping until it has been
    // called. Its bool is ignored: either answer ends the wait.
    game.Ads().ShowRewardedVideo([&](bool) { answered = true; }, "", false, "extraBalls", nullptr);
    ASSERT_NE(sdk.FullScreenAd(), nullptr);
    game.StepSeconds(1.2);
    EXPECT_TRUE(sdk.FullScreenAd()->IsCloseOffered());
    Testing::Shoot(game, name + "_ads_rewarded.png", false);
    game.StepUntil(60 * 4, [&] { return answered; }, "the rewarded answer");
}

// The value serves twice, as the device profile to look up and as the prefix of the picture names,
// such as phone_ads_banner.png.
INSTANTIATE_TEST_SUITE_P(Profiles, TestAdsScreenshots, ::testing::Values("phone", "notch"));

}  // namespace
