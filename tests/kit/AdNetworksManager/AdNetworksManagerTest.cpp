#include <algorithm>
#include <functional>
#include <optional>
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
#include "kit/AdNetworksManager/AdUnits/MaxAdsBannerUnit.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/AdNetworksManager/RewardedButtonSetter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/kit/support/ScriptedAds.h"
#include "tests/support/EngineHarness.h"

namespace {

// The ads facade and the dialogs it uses, created as the bootstrap creates them; ads never
// initialise here (no mediation SDK).
class AdsFixture : public ::testing::Test {
protected:
    // The engine and kit members are built before this body runs, so the services start on a live
    // engine. The empty scene gives the engine something to step without adding objects of its
    // own.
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
    // Null while no dialog is up, which serves both as a condition to wait on and as proof that
    // nothing was shown.
    const Engine::DialogRequest* Dialog() { return Engine::DialogOverlay::Current().CurrentDialog(); }

    Testing::EngineHarness engine;
    // Declared after the engine and so destroyed before it, which lets the kit's services be
    // disposed while the engine still runs.
    Testing::KitState kit;
};

// Waiting alone must neither run the queued actions nor drop them: after two seconds no action has
// run and both are still counted.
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

// An unforced request made before initialisation is dropped, while a forced one waits in the
// queue. Hiding the banner leaves the count at 1, so it neither withdraws the waiting request nor
// queues an action of its own.
TEST_F(AdsFixture, BannerQueuesItselfOnlyWhenForced) {
    Ads().ShowBanner("", "", false);
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 0u);
    Ads().ShowBanner("unit", "place", true);
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 1u);
    Ads().HideBanner();
    EXPECT_EQ(AdNetworksManager::QueuedWhenInitializedCount(), 1u);
}

// Both requests are counted, but only the latest can be read back, so the standard one has
// replaced mid_game.
TEST_F(AdsFixture, InterstitialRequestsAreRecordedAndShowNothing) {
    Ads().ShowInterstitial("mid_game", "midInter");
    Ads().ShowInterstitialStandard();
    EXPECT_EQ(Ads().InterstitialRequestCount(), 2u);
    ASSERT_TRUE(Ads().LastInterstitialRequest());
    EXPECT_EQ(Ads().LastInterstitialRequest()->unitName, "");
    EXPECT_EQ(Ads().LastInterstitialRequest()->placement, "standardInter");
    // The frames give a dialog time to appear, since the native message in the rewarded tests
    // comes up only after stepping.
    engine.StepFrames(3);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(AdsFixture, RewardedRequestAnswersFalseWithTheNotReadyMessage) {
    // Fixes reachability so that the message does not depend on the network of the machine running
    // the test.
    Engine::Network::SetReachabilityOverride(true);
    std::vector<bool> answers;
    Ads().ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "extraBalls", nullptr);
    // The callback has already run when ShowRewardedVideo returns, before a single frame is
    // stepped. The message comes later, so the test waits up to 30 frames for it.
    EXPECT_EQ(answers, std::vector<bool>{false});
    engine.StepUntil(30, [&] { return Dialog() != nullptr; }, "the native message");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->message, "Ads are not ready. Please wait and try again.");
    EXPECT_EQ(Dialog()->title, "");
    ASSERT_EQ(Dialog()->buttons.size(), 1u);
    EXPECT_EQ(Dialog()->buttons[0].text, "Ok");
    // The override would otherwise last into later tests of the same process.
    Engine::Network::SetReachabilityOverride(std::nullopt);
}

TEST_F(AdsFixture, RewardedRequestOfflineShowsTheConnectionMessage) {
    Engine::Network::SetReachabilityOverride(false);
    bool answered = false;
    // The negation makes the flag true only if the callback came and said false; a missing answer
    // or a true one leaves it false.
    Ads().ShowRewardedVideo([&](bool watched) { answered = !watched; }, "", false, "undo", nullptr);
    EXPECT_TRUE(answered);
    engine.StepUntil(30, [&] { return Dialog() != nullptr; }, "the native message");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->message, "Please check your internet connection and try again");
    Engine::Network::SetReachabilityOverride(std::nullopt);
}

// The second request comes 0.3 s after the first, still inside the gap, and hears its refusal
// during the call itself, so its caller is not left waiting.
TEST_F(AdsFixture, RewardedRequestSoonAfterAnAnsweredOneIsRefusedAtOnce) {
    std::vector<bool> answers;
    auto request = [&] { Ads().ShowRewardedVideo([&](bool w) { answers.push_back(w); }, "", false, "oneMoreChance", nullptr); };
    request();
    ASSERT_EQ(answers, std::vector<bool>{false});
    engine.StepSeconds(0.3);
    request();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

// The rewarded unit played by the facade's stand-in: each show keeps its answer for the test.
struct GuardCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The first request is answered before the second comes.
    bool firstAnswered;
    // What the second request hears at once, and the shows the unit received in all.
    std::vector<bool> secondAnswers;
    int shows;
};

class RewardedGuard : public AdsFixture, public ::testing::WithParamInterface<GuardCase> {
protected:
    ~RewardedGuard() override { AdNetworksManager::SetRewardedTestDouble(std::nullopt); }
};

// In PreviousAnswered the first show is answered, so the early second request hears false and the
// unit still counts one show. In PreviousPending the second caller hears nothing, because the
// first show is still open and its answer belongs to the first caller.
TEST_P(RewardedGuard, ASecondRequestWithinTheGapIsAnsweredOnlyWhenNothingIsPending) {
    const GuardCase& c = GetParam();
    std::vector<std::function<void(bool)>> shows;
    // The show function only stores the answer it is given, so the test decides when, and with
    // what result, a video ends.
    AdNetworksManager::SetRewardedTestDouble(AdNetworksManager::RewardedTestDouble{
        [] { return true; },
        [&](const std::string&, std::function<void(bool)> answer) { shows.push_back(std::move(answer)); }});
    std::vector<bool> first, second;
    Ads().ShowRewardedVideo([&](bool w) { first.push_back(w); }, "", false, "oneMoreChance", nullptr);
    // Stops the test here if the unit was not reached, because shows[0] is used below.
    ASSERT_EQ(shows.size(), 1u);
    if (c.firstAnswered) shows[0](false);
    engine.StepSeconds(0.3);
    Ads().ShowRewardedVideo([&](bool w) { second.push_back(w); }, "", false, "oneMoreChance", nullptr);
    EXPECT_EQ(second, c.secondAnswers);
    EXPECT_EQ(static_cast<int>(shows.size()), c.shows);
    if (!c.firstAnswered) {
        // The pending request's answer still comes, once, to the first caller only.
        shows[0](true);
        EXPECT_EQ(first, std::vector<bool>{true});
    }
    // This makes 0.6 s since the first request but only 0.3 s since the second. Had the refused
    // request restarted the gap, the next one would be refused as well and the count would not
    // rise.
    engine.StepSeconds(0.3);
    EXPECT_EQ(second, c.secondAnswers);
    // Past the gap since the first (the second did not move it), the next request reaches the unit.
    Ads().ShowRewardedVideo(nullptr, "", false, "oneMoreChance", nullptr);
    EXPECT_EQ(static_cast<int>(shows.size()), c.shows + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedGuard,
                         ::testing::Values(GuardCase{"PreviousAnswered", true, {false}, 1},
                                           GuardCase{"PreviousPending", false, {}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key must exist before its value means anything: reading a missing key gives the default 1,
// while disabling stores 0.
TEST_F(AdsFixture, DisableAdsIsKeptInTheKitPreferences) {
    Ads().DisableAds();
    ASSERT_TRUE(Engine::PlayerPrefs::HasKey("__ALLINONE_ADS_ENABLED"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("__ALLINONE_ADS_ENABLED", 1), 0);
}

// The flag is read back through a new instance() call, which shows that it lives on the shared
// object that other code reaches the same way.
TEST_F(AdsFixture, EarlyInterstitialTimerCanBePaused) {
    auto* early = OvKit::AdNetworks::EarlyInters::instance();
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->TimerPaused);
    early->TimerPaused = true;
    EXPECT_TRUE(OvKit::AdNetworks::EarlyInters::instance()->TimerPaused);
}

// The facade over the scripted SDK.
class AdsUpFixture : public AdsFixture {
protected:
    // These two are built after the base fixture has started the services and destroyed before its
    // kit and engine.
    Testing::ScriptedRemoteSource remote;
    Testing::ScriptedAds ads;
};

using Format = Testing::ScriptedAds::Format;

// The units exist as soon as Initialize returns, but they stay uninitialised until the SDK reports
// back. Further calls, whether made while waiting or after the report, must not start the SDK
// again, so its count stays at 1 throughout.
TEST_F(AdsUpFixture, InitializeBuildsTheUnitsOnceAndInitialisesThemWhenTheSdkIs) {
    Ads().Initialize(false);
    ASSERT_NE(Ads().banner, nullptr);
    ASSERT_NE(Ads().interstitial, nullptr);
    ASSERT_NE(Ads().rewarded, nullptr);
    EXPECT_EQ(ads.Sdk().HasUserConsent(), false);
    EXPECT_EQ(ads.Sdk().VerboseLogging(), false);
    EXPECT_EQ(ads.Sdk().InitializeCount(), 1);
    EXPECT_FALSE(ads.Sdk().LastInitializeUnits()) << "one interstitial id: a normal start";
    EXPECT_TRUE(Ads().IsWaitingForInit());
    Ads().Initialize(true);
    EXPECT_EQ(ads.Sdk().InitializeCount(), 1) << "a second call while waiting only logs";
    engine.StepFrames(5);
    EXPECT_FALSE(Ads().IsInitialized()) << "the SDK has not reported";
    EXPECT_EQ(Ads().banner->Status(), OvKit::AdNetworks::AdStatus::NOT_INITIALIZED);

    int runs = 0;
    AdNetworksManager::ExecuteWhenInitialized([&] { ++runs; });
    ads.Sdk().FireSdkInitialized();
    // The report does not take effect at once: the facade needs some frames to become initialised,
    // and one more is stepped before the queued action is expected to have run.
    engine.StepUntil(10, [] { return AdNetworksManager::Initialized(); });
    engine.StepFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Ads().IsWaitingForInit());
    Ads().Initialize(true);
    EXPECT_EQ(ads.Sdk().InitializeCount(), 1);
}

// The second call reverses both values, so a flag that was not passed on after the start would
// keep its old value and fail the test.
TEST_F(AdsUpFixture, ConsentFlagsGoToTheSdkBeforeAndAfterInitialisation) {
    Ads().SetMaxConsent(true, false);
    EXPECT_EQ(ads.Sdk().HasUserConsent(), true);
    EXPECT_EQ(ads.Sdk().DoNotSell(), false);
    ASSERT_TRUE(ads.Start(engine, true));
    Ads().SetMaxConsent(false, true);
    EXPECT_EQ(ads.Sdk().HasUserConsent(), false);
    EXPECT_EQ(ads.Sdk().DoNotSell(), true);
}

// Dynamic ad units: the remote switch, the number of interstitial ids and the previous run's state.
struct DynamicCase {
    const char* name;
    // Reaches the facade as the text true or false in the fetched remote values.
    bool remoteSwitch;
    std::vector<std::string> interIds;
    // Whether the previous run is recorded as having used dynamic units.
    bool previous;
    // Whether the SDK is started with an explicit list of unit ids; otherwise it gets a normal
    // start without one.
    bool selectiveStart;
    // The state recorded for the next run. In these cases it equals selectiveStart, so a normal
    // start clears a true left by the run before.
    bool previousAfter;
};

class AdsDynamicUnits : public AdsUpFixture, public ::testing::WithParamInterface<DynamicCase> {};

// The cases show that a selective start needs both the remote switch and more than one
// interstitial id. The previous state does not bring one about: with the switch off, or with a
// single id, a run after a dynamic one starts normally. Everything the decision depends on is set
// up before Initialize is called.
TEST_P(AdsDynamicUnits, StartTheSdkByTheRules) {
    const DynamicCase& c = GetParam();
    remote.Fetch({{"ads_dynamic_ad_units_enabled", c.remoteSwitch ? "true" : "false"}});
    AdNetworksManager::SetDynamicAdsPreviousState(c.previous);
    // The test ids go in first, so that the case's own interstitial list is the one that remains.
    Testing::ScriptedAds::UseTestIds();
    auto& inter = OvKit::AdNetworks::AdnetworksSettings::i().settings.interstitial;
    inter.SetIdetifiers(c.interIds, Testing::ScriptedAds::INTER_ID);
    Ads().Initialize(true);
    EXPECT_EQ(ads.Sdk().LastInitializeUnits().has_value(), c.selectiveStart);
    if (c.selectiveStart) {
        // The order matters in this comparison: banner, the case's two interstitial ids, then
        // rewarded. Only the additional interstitial id goes into the disable_b2b parameter, while
        // automatic retries are turned off for all four ids, banner and rewarded included.
        const std::vector<std::string> expected{Testing::ScriptedAds::BANNER_ID, "inter-high", Testing::ScriptedAds::INTER_ID,
                                                Testing::ScriptedAds::REWARDED_ID};
        EXPECT_EQ(*ads.Sdk().LastInitializeUnits(), expected);
        EXPECT_EQ(ads.Sdk().ExtraParameters().at("disable_b2b_ad_unit_ids"), "inter-high");
        for (const auto& id : expected)
            EXPECT_EQ(ads.Sdk().InterstitialExtraParameters().at(id).at("disable_auto_retries"), "true");
    }
    EXPECT_EQ(AdNetworksManager::DynamicAdsPreviousState(), c.previousAfter);
    EXPECT_NE(Ads().interstitial, nullptr) << "the single-id unit serves every id list for now";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsDynamicUnits,
    ::testing::Values(DynamicCase{"SwitchOnTwoIds", true, {"inter-high", "test-inter"}, false, true, true},
                      DynamicCase{"SwitchOffTwoIds", false, {"inter-high", "test-inter"}, false, false, false},
                      DynamicCase{"SwitchOffAfterDynamicRun", false, {"inter-high", "test-inter"}, true, false, false},
                      DynamicCase{"OneIdAfterDynamicRun", true, {"test-inter"}, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The checks are asked in the order they were added. The second refuses, so the third is not asked
// and the record reads 1, 2.
TEST_F(AdsUpFixture, AdsAllowedStopsAtTheFirstFalseCondition) {
    std::vector<int> asked;
    AdNetworksManager::AddAdsAllowChecker(Engine::Delegate<bool()>([&] { asked.push_back(1); return true; }));
    // Kept in a variable because the removal below has to name the same delegate. Once it is gone,
    // the two remaining checks both agree and ads are allowed.
    const Engine::Delegate<bool()> refusing([&] { asked.push_back(2); return false; });
    AdNetworksManager::AddAdsAllowChecker(refusing);
    AdNetworksManager::AddAdsAllowChecker(Engine::Delegate<bool()>([&] { asked.push_back(3); return true; }));
    EXPECT_FALSE(AdNetworksManager::IsAdsAllowed());
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    AdNetworksManager::RemoveAdsAllowChecker(refusing);
    EXPECT_TRUE(AdNetworksManager::IsAdsAllowed());
}

TEST_F(AdsUpFixture, RewardedButtonFollowsTheRewardedVideo) {
    auto& object = engine.Scene().CreateObjectWith<Engine::RectTransform>("RewardedButton");
    auto& image = object.AddComponent<Engine::Image>();
    // Starting from 0.8 rather than full opacity shows that the image gets its own alpha back. It
    // is 0.4 while no video is loaded and 0.8 again afterwards.
    image.SetColor({1, 1, 1, 0.8f});
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    auto& indicator = engine.Scene().CreateObject("Loading");
    auto& setter = object.AddComponent<RewardedButtonSetter>();
    // The setter is configured before the first frame is stepped, so it has its indicator when it
    // first updates.
    setter.isChangeAplha = true;
    setter._loadingIndicator = &indicator;
    engine.StepFrames(2);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FLOAT_EQ(image.Color().a, 0.4f);
    EXPECT_TRUE(indicator.ActiveSelf());
    ASSERT_TRUE(ads.Start(engine));
    ads.LoadRewarded();
    // Leaves the setter time to notice the loaded video; the test does not pin down how soon it
    // must react.
    engine.StepSeconds(4.0);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_FLOAT_EQ(image.Color().a, 0.8f);
    EXPECT_FALSE(indicator.ActiveSelf());
}

// The height is 50 units at a base density of 160 dpi, scaled by the screen's density: 50 * 320 /
// 160 gives 100 pixels, and 160 dpi gives 50. There is no fixture here, so the test resets the
// screen itself.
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
    // A stable sort keeps services of equal order in the sequence in which they were listed, so
    // the result is the same on each run.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return OvKit::AppInit::getOrder(a) < OvKit::AppInit::getOrder(b);
    });
    ASSERT_FALSE(names.empty());
    // The initializer may be absent from the list. If it is at the front, the facade is expected
    // at index 1, otherwise at index 0, and the size check below keeps that index in range.
    const std::size_t first = names.front() == "ServicesInitializer" ? 1 : 0;
    ASSERT_GT(names.size(), first);
    EXPECT_EQ(names[first], "AdNetworksManager");
    EXPECT_EQ(names.back(), "EarlyInters");
}

}  // namespace
