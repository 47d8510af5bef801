/*
 * Runs the interstitial waterfall through the ads facade, with the mediation SDK scripted so that
 * a test decides when an id loads, fails, displays or hides. The fixture installs its fakes
 * globally, starts the facade service, and StartAds then writes the ids into the settings and
 * waits for initialisation. From there a test fires SDK events and reads the result in three
 * places: the unit's status, the shows the SDK received and the loads the recording loader kept.
 * The fakes are fixture members, so the global pointers to them have to be taken back before the
 * fixture goes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"
#include "kit/AdNetworksManager/AdUnits/MaxAdsInterstitialAdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/MaxAdsInterstitialMultiAdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/WaterfallServices.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdStatus;
using OvKit::AdNetworks::MaxAdsInterstitialMultiAdUnit;
using OvKit::AdNetworks::WaterfallServices;
using Platform::AdMediation::MediationSdk;
using Platform::AdMediation::ScriptedMediationSdk;
using Format = ScriptedMediationSdk::Format;

// Notes which interstitial ids were asked for and does nothing else. No load ever answers by
// itself, so a requested id stays loading until the test fires the SDK event for it.
class RecordingLoader final : public OvKit::AdNetworks::IAdsLoader {
public:
    void CreateBanner(const std::string&, Platform::AdMediation::BannerPosition) override {}
    void LoadInterstitial(const std::string& identifier) override { loads.push_back(identifier); }
    void LoadRewardedAd(const std::string&) override {}
    std::vector<std::string> loads;
};

// The ads facade over the scripted mediation SDK, with the interstitial ids H, M and I and the
// waterfall's loads recorded.
class MaxAdsInterstitialMultiAdUnitTest : public ::testing::Test {
protected:
    MaxAdsInterstitialMultiAdUnitTest() {
        Engine::Network::SetReachabilityOverride(true);
        MediationSdk::Use(&sdk);
        Platform::HeaderBidding::HeaderBiddingSdk::Use(&bidding);
        WaterfallServices services;
        // Hands out a pointer to a fixture member, so the installed services must not outlive the
        // fixture; the destructor resets them.
        services.loader = [this] { return &loader; };
        WaterfallServices::Install(std::move(services));
        OvKit::AppInit::InitializeServices({{"AdNetworksManager", &AdNetworksManager::InitializeService}});
        // The service is created by the line above, and these frames let it start before a test
        // calls Initialize on it.
        engine.StepFrames(2);
    }
    // The body runs before the members are destroyed, so the global hooks let go of sdk, bidding
    // and loader while those objects still exist.
    ~MaxAdsInterstitialMultiAdUnitTest() override {
        WaterfallServices::Reset();
        MediationSdk::Use(nullptr);
        Platform::HeaderBidding::HeaderBiddingSdk::Use(nullptr);
        MediationSdk::Callbacks().Clear();
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }
    // Ads up with these interstitial ids.
    void StartAds(const std::vector<std::string>& ids) {
        auto& units = OvKit::AdNetworks::AdnetworksSettings::i().settings;
        units.banner.SetIdetifier("test-banner");
        units.rewarded.SetIdetifier("test-rewarded");
        // The list must hold at least one id, because front() on an empty vector is undefined. How
        // many ids it holds decides which kind of interstitial unit the facade builds.
        units.interstitial.SetIdetifiers(ids, ids.front());
        AdNetworksManager::instance()->Initialize(true);
        sdk.FireSdkInitialized();
        // Initialisation finishes some frames after the SDK's event, hence the stepping. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine.StepUntil(30, [] { return AdNetworksManager::Initialized(); }, "ads initialised"));
    }
    // Call it only after StartAds with more than one id, the case in which the facade builds this
    // type.
    MaxAdsInterstitialMultiAdUnit& Unit() {
        auto* unit = dynamic_cast<MaxAdsInterstitialMultiAdUnit*>(AdNetworksManager::instance()->interstitial.get());
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    ScriptedMediationSdk sdk;
    Platform::HeaderBidding::RecordingHeaderBiddingSdk bidding;
    RecordingLoader loader;
};

TEST_F(MaxAdsInterstitialMultiAdUnitTest, TheFacadeBuildsTheWaterfallOnlyForMoreThanOneId) {
    StartAds({"H", "M", "I"});
    EXPECT_NE(dynamic_cast<MaxAdsInterstitialMultiAdUnit*>(AdNetworksManager::instance()->interstitial.get()), nullptr);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H"})) << "the waterfall starts at the first id";
    EXPECT_EQ(Unit().Status(), AdStatus::LOADING);
}

TEST_F(MaxAdsInterstitialMultiAdUnitTest, OneIdKeepsTheSingleIdUnit) {
    StartAds({"H"});
    EXPECT_NE(dynamic_cast<OvKit::AdNetworks::MaxAdsInterstitialAdUnit*>(AdNetworksManager::instance()->interstitial.get()),
              nullptr);
}

TEST_F(MaxAdsInterstitialMultiAdUnitTest, AShowGoesToTheFirstReadyIdAndItsHideReloadsFromTheTop) {
    StartAds({"H", "M", "I"});
    sdk.FireLoadFailed(Format::Interstitial, "H");  // H fails: M loads beside it
    sdk.FireLoaded(Format::Interstitial, "M");
    EXPECT_EQ(Unit().Status(), AdStatus::LOADED);
    // Counts the caller's callback, which is expected at the display and not at the later hide.
    int closed = 0;
    AdNetworksManager::instance()->ShowInterstitialNoTimers("", "midInter", [&] { ++closed; });
    ASSERT_EQ(sdk.InterstitialShows().size(), 1u);
    EXPECT_EQ(sdk.InterstitialShows()[0].adUnitId, "M");
    EXPECT_EQ(sdk.InterstitialShows()[0].placement, "midInter");
    EXPECT_EQ(Unit().Status(), AdStatus::SHOWING);

    // The show counter is compared with its value just before the display, so the check does not
    // depend on where the session count began.
    const int shownBefore = Unit().CounterShow().ValueSession;
    sdk.FireDisplayed(Format::Interstitial, "M");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Unit().CounterShow().ValueSession, shownBefore + 1);
    EXPECT_EQ(Unit().Status(), AdStatus::NOT_LOADED) << "the hide reloads, not the display";
    // Forgets the loads made so far, so the H found below can only come from the reload that the
    // hide starts.
    loader.loads.clear();
    sdk.FireHidden(Format::Interstitial, "M");
    EXPECT_EQ(Unit().Status(), AdStatus::LOADING);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H"}));
}

TEST_F(MaxAdsInterstitialMultiAdUnitTest, AShowWithNothingReadyResetsAndReloadsWithoutTheCallback) {
    StartAds({"H", "M", "I"});
    int closed = 0;
    // H is still loading at this point, as no SDK event has been fired, so the show finds no ready
    // id.
    loader.loads.clear();
    AdNetworksManager::instance()->ShowInterstitialNoTimers("", "", [&] { ++closed; });
    EXPECT_TRUE(sdk.InterstitialShows().empty());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Unit().Status(), AdStatus::LOADING);
    EXPECT_TRUE(Unit().Rotator()->Loaders()[0]->IsLoading()) << "the waterfall loads again from H";
}

TEST_F(MaxAdsInterstitialMultiAdUnitTest, AShowThatNeverReportsBackIsClearedAfterFiveAndAHalfSeconds) {
    StartAds({"H", "M", "I"});
    sdk.FireLoaded(Format::Interstitial, "H");
    AdNetworksManager::instance()->ShowInterstitialNoTimers("", "", nullptr);  // no placement: checked all the same
    ASSERT_EQ(sdk.InterstitialShows().size(), 1u);
    // The two steps bracket the limit: at 5.0 s the show still counts as running, and 0.5 s later,
    // at 5.5 s, it has been given up.
    engine.StepSeconds(5.0);
    EXPECT_EQ(Unit().Status(), AdStatus::SHOWING);
    engine.StepSeconds(0.5);
    EXPECT_NE(Unit().Status(), AdStatus::SHOWING);
}

}  // namespace
