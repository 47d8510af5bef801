/*
 * Checks the interstitial, rewarded and banner units through the ads facade, with a scripted SDK
 * in place of the real one. A test usually calls `Start()`, asks the facade or a unit for an ad,
 * then fires SDK events or steps engine time and compares refusals, statuses, counters and
 * answers. Remote values that must hold from initialisation are fetched before `Start()`. No real
 * time passes: delays elapse only when the engine is stepped, so an assertion between two steps
 * pins a timer from both sides.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/net/Network.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdUnits/LoadRetry.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsBannerUnit.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsInterstitialAdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsRewardedAdUnitNew.h"
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/kit/support/ScriptedAds.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace OvKit::AdNetworks;
using Testing::ScriptedAds;
using Format = ScriptedAds::Format;

// The facade and the dialogs it uses, as the bootstrap makes them, over the scripted SDK.
class AdUnitsFixture : public ::testing::Test {
protected:
    // The services are registered and an empty scene has run two frames before a test body begins.
    // `Start()` is left to the test, so it can set caps first or ask for an ad before
    // initialisation. Reachability is forced on, so results do not depend on the network of the
    // machine.
    AdUnitsFixture() {
        OvKit::AppInit::InitializeServices({
            {"AdNetworksManager", &AdNetworksManager::InitializeService},
            {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
            {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
        });
        engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
        engine.Runtime().Scenes().LoadScene("Empty");
        engine.StepFrames(2);
        Engine::Network::SetReachabilityOverride(true);
    }
    // The override is set through a static call and would outlive the fixture, so it is cleared
    // here for the tests that follow.
    ~AdUnitsFixture() override { Engine::Network::SetReachabilityOverride(std::nullopt); }

    bool Start() { return ads.Start(engine); }
    AdNetworksManager& Ads() { return *AdNetworksManager::instance(); }
    // The cast is unchecked: it holds only while the facade's interstitial really is this concrete
    // unit. A different type there would be undefined behaviour, not a failed assertion.
    MaxAdsInterstitialAdUnit& Inter() { return static_cast<MaxAdsInterstitialAdUnit&>(*Ads().interstitial); }
    MaxAdsRewardedAdUnitNew& Rewarded() { return *Ads().rewarded; }
    MaxAdsBannerUnit& Banner() { return *Ads().banner; }
    const Engine::DialogRequest* Dialog() { return Engine::DialogOverlay::Current().CurrentDialog(); }

    // Members are destroyed in reverse order, so the scripted ads go first and the engine last.
    // Keep the engine at the top so the others can still reach it while they are torn down.
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
    ScriptedAds ads;
};

// --- Interstitial ---

TEST_F(AdUnitsFixture, InterstitialGatesRefuseInTheirOrder) {
    // Every gate closed at first; each step opens the one that refused, and the next refuses.
    AdnetworksSettings::i().settings.interstitial.main.intervals.intervals.delayBetweenAds = 1000.0f;
    // A cap of 0 closes the cap gate from the start, and the 1000 s delay above is far longer than
    // the test runs, so pacing cannot open by itself.
    remote.Fetch({{"adShowCap_inter", "0"}});
    ASSERT_TRUE(Start());
    bool blocked = true;
    // The checker captures `blocked` by reference and reads it at each ask, so changing the local
    // opens this gate without registering anything again.
    const Engine::Delegate<bool()> condition([&blocked] { return !blocked; });
    AdNetworksManager::AddAdsAllowChecker(condition);
    AdsUtils::SetAdsEnabled(false);
    int callbacks = 0;
    // Returns the refusal of this very call. An empty string means the request was accepted, which
    // is how the successful show is recognised below.
    auto show = [&](bool isForced, bool noTimers) {
        Inter().Show([&] { ++callbacks; }, "", "midInter", isForced, noTimers);
        return Inter().LastRefusal();
    };

    EXPECT_EQ(show(false, false), MaxAdsInterstitialAdUnit::REFUSED_ADS_OFF);
    AdsUtils::SetAdsEnabled(true);
    EXPECT_EQ(show(false, false), "Not allowed by daily cap");
    // The cap is still 0 here. An unforced call stops at the cap, while a forced one gets past it
    // and meets the condition, which shows that the cap is asked first.
    EXPECT_EQ(show(true, false), "Not allowed by conditions") << "forcing passes the cap only";
    blocked = false;
    remote.Fetch({{"adShowCap_inter", "5"}});
    EXPECT_EQ(show(false, false), "Not allowed by intervals");
    // Four calls have been refused by now: ads off, cap, conditions and intervals. The total of 1
    // means that the first three left the caller without an answer.
    EXPECT_EQ(callbacks, 1) << "the pacing refusal answers the caller";
    EXPECT_EQ(show(false, true), "Inter not ready");
    ads.LoadInterstitial();
    EXPECT_EQ(show(false, true), "");
    ASSERT_EQ(ads.InterstitialShows(), 1);
    EXPECT_EQ(ads.Sdk().InterstitialShows()[0].placement, "midInter");
    EXPECT_EQ(ads.Sdk().InterstitialShows()[0].customData, "");
    EXPECT_EQ(Inter().Status(), AdStatus::SHOWING);
    EXPECT_EQ(show(false, true), "Already showing ads");
    ads.Sdk().FireDisplayed(Format::Interstitial, ScriptedAds::INTER_ID);
    // Since the last check there were three more calls (not ready, accepted, already showing) and
    // one display event. The total rises by just one, so neither refusal called back.
    EXPECT_EQ(callbacks, 2) << "the display answers the caller";
    // The SDK is made ready again so that "Inter not ready" cannot be the reason. What remains is
    // the limit on calls that follow each other too closely.
    ads.Sdk().SetReady(Format::Interstitial, ScriptedAds::INTER_ID, true);
    EXPECT_EQ(show(false, true), "Too many calls");
    EXPECT_EQ(ads.InterstitialShows(), 1);
}

TEST_F(AdUnitsFixture, InterstitialDisplayedThenHiddenCountsOnceAndLoadsTwice) {
    ASSERT_TRUE(Start());
    ads.LoadInterstitial();
    int callbacks = 0;
    Ads().ShowInterstitialNoTimers("", "", [&] { ++callbacks; });
    ASSERT_EQ(ads.InterstitialShows(), 1);
    // Initialisation and the scripted load may already have caused loads, so the test compares
    // against a baseline taken after the show.
    const int loadsBefore = ads.Sdk().LoadCount(Format::Interstitial, ScriptedAds::INTER_ID);
    const int showsBefore = Inter().CounterShow().ValueSession;
    ads.WatchInterstitial();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Inter().CounterShow().ValueSession, showsBefore + 1);
    // The status is read one frame after the ad closes. The load count is only a lower bound: at
    // least one new load must follow, and further ones are accepted.
    engine.StepFrames(1);
    EXPECT_EQ(Inter().Status(), AdStatus::LOADING);
    EXPECT_GE(ads.Sdk().LoadCount(Format::Interstitial, ScriptedAds::INTER_ID), loadsBefore + 1);
    EXPECT_FALSE(Ads().IsShowingInterstitial());
}

TEST_F(AdUnitsFixture, InterstitialStuckShowingIsClearedAfterFiveSecondsOfGameTime) {
    ASSERT_TRUE(Start());
    ads.LoadInterstitial();
    Ads().ShowInterstitialNoTimers("");
    ASSERT_TRUE(Ads().IsShowingInterstitial());
    // No display or hide event is fired, so only elapsed time can clear the state. It must hold at
    // 5.1 s and be gone at 5.5 s, which leaves some slack for the frame in which the timer is
    // noticed.
    engine.StepSeconds(5.1);
    EXPECT_TRUE(Ads().IsShowingInterstitial());
    engine.StepSeconds(0.4);
    EXPECT_FALSE(Ads().IsShowingInterstitial());
    EXPECT_EQ(Inter().Status(), AdStatus::LOADING);
}

TEST_F(AdUnitsFixture, InterstitialPresetWithTheAdBreakPopupShowsAfterTheCountdown) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AdnetworksSettings::i().settings.interstitial.GetPreset("mid_game")._isShowAdsBreakPopup);
    // This makes the SDK report an ad without firing the loaded event, so the unit itself still
    // counts as loading. The popup preset needs the unit's own loaded state, hence the refusal
    // although the SDK is ready.
    ads.Sdk().SetReady(Format::Interstitial, ScriptedAds::INTER_ID, true);
    Inter().Show(nullptr, "mid_game", "midInter", false, true);
    EXPECT_EQ(Inter().LastRefusal(), MaxAdsInterstitialAdUnit::REFUSED_POPUP_NOT_LOADED) << "still loading, not forced";
    ads.LoadInterstitial();
    Inter().Show(nullptr, "mid_game", "midInter", false, true);
    // An empty refusal means accepted, not shown: the SDK has received no show yet. The placement
    // has to survive the countdown, which is checked after the 4 s step.
    EXPECT_EQ(Inter().LastRefusal(), "");
    EXPECT_EQ(ads.InterstitialShows(), 0) << "the countdown comes first";
    engine.StepSeconds(4.0);
    ASSERT_EQ(ads.InterstitialShows(), 1);
    EXPECT_EQ(ads.Sdk().InterstitialShows()[0].placement, "midInter");
}

TEST_F(AdUnitsFixture, LoadFailuresReloadAtOnceThenSpacedOutUntilAnAdLoads) {
    ASSERT_TRUE(Start());
    // Two frames run before the baseline is taken, so loads made during them are not mistaken for
    // retries.
    engine.StepFrames(2);
    auto loads = [&] { return ads.Sdk().LoadCount(Format::Interstitial, ScriptedAds::INTER_ID); };
    auto fail = [&] { ads.Sdk().FireLoadFailed(Format::Interstitial, ScriptedAds::INTER_ID); };
    int before = loads();
    for (int i = 0; i < LoadRetry::IMMEDIATE_TRIES; ++i) fail();
    EXPECT_EQ(loads(), before + LoadRetry::IMMEDIATE_TRIES) << "the first failures reload at once";
    EXPECT_EQ(Inter().Status(), AdStatus::LOADING);
    // One failure beyond `IMMEDIATE_TRIES` must not load in the same call. The retry is absent at
    // 0.9 s and present at 1.1 s. After the next failure it is absent at 1.1 s and present at 2.1
    // s, so the wait has grown.
    fail();
    EXPECT_EQ(loads(), before + LoadRetry::IMMEDIATE_TRIES);
    engine.StepSeconds(0.9);
    EXPECT_EQ(loads(), before + LoadRetry::IMMEDIATE_TRIES);
    engine.StepSeconds(0.2);
    EXPECT_EQ(loads(), before + LoadRetry::IMMEDIATE_TRIES + 1) << "then after a second";
    fail();
    engine.StepSeconds(1.1);
    EXPECT_EQ(loads(), before + LoadRetry::IMMEDIATE_TRIES + 1) << "the next wait is longer";
    engine.StepSeconds(1.0);
    EXPECT_EQ(loads(), before + LoadRetry::IMMEDIATE_TRIES + 2);
    ads.LoadInterstitial();
    // The baseline is moved to after the successful load. Closing the ad gives one load and the
    // failure gives another, with no time stepped between them. Had the old failure count been
    // kept, that failure would have waited and the total would stop at one.
    before = loads();
    ads.WatchInterstitial();
    fail();
    EXPECT_GE(loads(), before + 2) << "a loaded ad starts the count again";
}

// --- Rewarded: every request answered exactly once ---

struct RewardedCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and use only
    // characters that GoogleTest accepts there.
    const char* name;
    bool loaded;           // the SDK reported an ad before the request
    bool readyAtShow;      // the SDK still has it at the show
    std::function<void(ScriptedAds&)> afterShow;
    // The complete list of expected answers. Comparing whole vectors catches a missing or repeated
    // answer as well as a wrong value.
    std::vector<bool> answers;
    bool notReadyMessage;  // the native "not ready" message
};

// Uses `WithParamInterface` because the fixture already derives from `::testing::Test`;
// `TestWithParam` would add a second such base.
class RewardedAnswers : public AdUnitsFixture, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedAnswers, AnswersOnceWithTheOutcome) {
    const RewardedCase& c = GetParam();
    ASSERT_TRUE(Start());
    if (c.loaded) ads.LoadRewarded();
    // Runs after the load on purpose: a case can then have an ad that was reported as loaded but
    // is gone when the show is asked for.
    if (!c.readyAtShow) ads.Sdk().SetReady(Format::Rewarded, ScriptedAds::REWARDED_ID, false);
    std::vector<bool> answers;
    Ads().ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "extraBalls", nullptr);
    if (c.afterShow) c.afterShow(ads);
    // Whatever the SDK says later does not answer again.
    ads.Sdk().FireHidden(Format::Rewarded, ScriptedAds::REWARDED_ID);
    // These late events are fired in all cases, even where nothing was shown. The frames after
    // them give a deferred second answer the chance to arrive before the comparison.
    ads.Sdk().FireDisplayFailed(Format::Rewarded, ScriptedAds::REWARDED_ID);
    engine.StepFrames(3);
    EXPECT_EQ(answers, c.answers);
    const Engine::DialogRequest* dialog = Dialog();
    // Without a dialog the left side is false, so cases that expect no message also pass when none
    // is open. The text must match exactly.
    EXPECT_EQ(dialog != nullptr && dialog->message == "Ads are not ready. Please wait and try again.", c.notReadyMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedAnswers,
    ::testing::Values(
        RewardedCase{"EarnedAndClosed", true, true, [](ScriptedAds& a) { a.EarnAndClose(); }, {true}, false},
        RewardedCase{"ClosedEarly", true, true, [](ScriptedAds& a) { a.CloseEarly(); }, {false}, false},
        RewardedCase{"DisplayFailure", true, true, [](ScriptedAds& a) { a.FailDisplay(); }, {false}, false},
        RewardedCase{"RewardAfterTheHide", true, true,
                     [](ScriptedAds& a) {
                         // The early close has already answered false when the reward arrives. The
                         // late reward must neither add a true nor replace the first answer.
                         a.CloseEarly();
                         a.Sdk().FireReward(ScriptedAds::REWARDED_ID);
                     },
                     {false}, false},
        RewardedCase{"NotLoaded", false, false, nullptr, {false}, true},
        RewardedCase{"GoneAtTheShow", true, false, nullptr, {false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdUnitsFixture, RewardedRequestsWithinHalfASecondAreDroppedWithoutAnswer) {
    ASSERT_TRUE(Start());
    ads.LoadRewarded();
    std::vector<bool> first, second;
    Ads().ShowRewardedVideo([&](bool w) { first.push_back(w); }, "", false, "undo", nullptr);
    // The second request comes 0.3 s after the first and gets no answer at all, not even false.
    // Callers that wait for an answer must allow for this.
    engine.StepSeconds(0.3);
    Ads().ShowRewardedVideo([&](bool w) { second.push_back(w); }, "", false, "undo", nullptr);
    EXPECT_FALSE(Ads().IsCanShowAds());
    ads.EarnAndClose();
    // Brings the clock to 0.8 s after the first request, so an answer that was merely postponed
    // would show up in `second`.
    engine.StepSeconds(0.5);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(ads.RewardedShows(), 1);
}

TEST_F(AdUnitsFixture, RewardedBeforeInitialisationAnswersFalseOnce) {
    std::vector<bool> answers;
    Ads().ShowRewardedVideo([&](bool w) { answers.push_back(w); }, "", false, "oneMoreChance", nullptr);
    // `Start()` is deliberately not called. The request must still be answered, and the frames
    // would reveal a second answer.
    engine.StepFrames(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads.RewardedShows(), 0);
}

TEST_F(AdUnitsFixture, RewardedEarnedCountsTheRewardAndTheShow) {
    ASSERT_TRUE(Start());
    ads.LoadRewarded();
    ASSERT_TRUE(Ads().RewardedVideoLoaded());
    // A null callback is a valid argument: the show, the reward and both counters must work
    // without one.
    Ads().ShowRewardedVideo(nullptr, "", false, "shopGetCoins", nullptr);
    ASSERT_EQ(ads.RewardedShows(), 1);
    EXPECT_EQ(ads.Sdk().RewardedShows()[0].placement, "shopGetCoins");
    ads.EarnAndClose();
    EXPECT_EQ(Rewarded().CounterShow().ValueSession, 1);
    EXPECT_EQ(Rewarded().CounterRewards().ValueSession, 1);
}

TEST_F(AdUnitsFixture, RewardedSecondShowWhileShowingAnswersFalseAndTheFirstLater) {
    ASSERT_TRUE(Start());
    ads.LoadRewarded();
    std::vector<bool> first, second;
    Ads().ShowRewardedVideo([&](bool w) { first.push_back(w); }, "", false, "undo", nullptr);
    // 0.6 s is past the window in which requests are dropped silently, so this one is answered.
    // False arrives within the call, while the first request stays open until its ad closes.
    engine.StepSeconds(0.6);
    Ads().ShowRewardedVideo([&](bool w) { second.push_back(w); }, "", false, "undo", nullptr);
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(first.empty());
    ads.EarnAndClose();
    EXPECT_EQ(first, std::vector<bool>{true});
}

TEST_F(AdUnitsFixture, RewardedIgnoresTheAdsSwitch) {
    ASSERT_TRUE(Start());
    // Ads are switched off before the load. Rewarded ads must stay available, unlike the banner,
    // which the same switch hides.
    Ads().DisableAds();
    ads.LoadRewarded();
    EXPECT_TRUE(Ads().RewardedVideoLoaded());
}

// --- Banner ---

TEST_F(AdUnitsFixture, BannerWantedBeforeItsFirstLoadShowsOnLoadAndCountsEveryRefresh) {
    ASSERT_TRUE(Start());
    ASSERT_NE(ads.Sdk().Banner(ScriptedAds::BANNER_ID), nullptr) << "created once the SDK is up";
    Ads().ShowBanner("", "", false);
    EXPECT_FALSE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown);
    EXPECT_TRUE(Banner().IsWanted());
    // The first load makes the wanted banner visible, and each of the three load events adds one
    // show, giving 3 from a single request.
    for (int refresh = 0; refresh < 3; ++refresh) ads.LoadBanner();
    EXPECT_TRUE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown);
    EXPECT_TRUE(Ads().IsBannerShowing());
    EXPECT_EQ(Banner().CounterShow().ValueSession, 3);
}

TEST_F(AdUnitsFixture, BannerHiddenWhileLoadingShowsAtOnceLaterAndComesBackOnResume) {
    ASSERT_TRUE(Start());
    Ads().HideBanner();
    // No load event has been fired, yet hiding leaves the unit in LOADED. The `ShowBanner` that
    // follows can therefore show at once instead of waiting.
    EXPECT_EQ(Banner().Status(), AdStatus::LOADED);
    Ads().ShowBanner("", "", false);
    EXPECT_TRUE(Ads().IsBannerShowing());
    Ads().HideBanner();
    EXPECT_FALSE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown);
    // The banner was hidden explicitly just before the pause, yet the resume shows it again. An
    // explicit hide therefore does not last across a pause.
    engine.Runtime().SendApplicationPause(true);
    engine.Runtime().SendApplicationPause(false);
    EXPECT_TRUE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown) << "shown on init, so shown again on resume";
}

TEST_F(AdUnitsFixture, BannerCapZeroRefusesAndHidesALoadedBanner) {
    // The cap is in place before `Start()`, so it covers both ways to become visible: the load
    // event and the explicit request.
    remote.Fetch({{"adShowCap_banner", "0"}});
    ASSERT_TRUE(Start());
    ads.LoadBanner();
    EXPECT_FALSE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown);
    Ads().ShowBanner("", "", false);
    EXPECT_FALSE(Ads().IsBannerShowing());
}

TEST_F(AdUnitsFixture, NoAdsSwitchHidesTheBannerAndKeepsItHidden) {
    ASSERT_TRUE(Start());
    ads.LoadBanner();
    ASSERT_TRUE(Ads().IsBannerShowing());
    Ads().DisableAds();
    EXPECT_FALSE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown);
    // Neither a later load event nor a new request may bring the banner back once ads are off.
    // Both are tried before the single check.
    ads.LoadBanner();
    Ads().ShowBanner("", "", false);
    EXPECT_FALSE(ads.Sdk().Banner(ScriptedAds::BANNER_ID)->shown);
}

}  // namespace
