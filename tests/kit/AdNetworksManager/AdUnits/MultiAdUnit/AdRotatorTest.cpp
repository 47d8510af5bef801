/*
 * Checks the rotator that works through an ordered list of ad loaders: a slow, failing or skipped
 * loader hands over to the next, and a show takes the first ready ad. Load requests go out through
 * the installed services to a recorder, and the scripted SDK sends results back by ad unit id. The
 * `events` list holds what the rotator reports to its owner, so an empty list means the trouble
 * was handled inside the list of loaders. Timers advance only when the engine is stepped.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/AdRotator.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/WaterfallServices.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdRotator;
using OvKit::AdNetworks::AdUnitType;
using OvKit::AdNetworks::WaterfallServices;
using Platform::AdMediation::ErrorCode;
using Platform::AdMediation::ErrorInfo;
using Platform::AdMediation::MediationSdk;
using Platform::AdMediation::ScriptedMediationSdk;
using Format = ScriptedMediationSdk::Format;

// The shared loader: records each load it is asked for.
class RecordingLoader final : public OvKit::AdNetworks::IAdsLoader {
public:
    // Does nothing because the rotator under test is made for interstitials.
    void CreateBanner(const std::string&, Platform::AdMediation::BannerPosition) override {}
    void LoadInterstitial(const std::string& identifier) override { loads.push_back(identifier); }
    // The prefix keeps a load of the wrong format apart: "rewarded H" is neither equal to "H" in
    // the list nor counted by `CountOf("H")`.
    void LoadRewardedAd(const std::string& identifier) override { loads.push_back("rewarded " + identifier); }
    int CountOf(const std::string& id) const { return static_cast<int>(std::count(loads.begin(), loads.end(), id)); }
    std::vector<std::string> loads;
};

// A waterfall of the ids H, M and I (high, medium, standard) on the scripted mediation SDK, with
// the default remote values: the next loader after 4 s of game time, 3 failures in a row skip a
// loader.
class AdRotatorTest : public ::testing::Test {
protected:
    // The SDK and the services are installed before the rotator is built, so it finds them from
    // its construction on.
    AdRotatorTest() {
        Engine::Network::SetReachabilityOverride(true);
        OvKit::MonoBehaviourEvents::CheckInstance();  // the kit relay drives the health check
        MediationSdk::Use(&sdk);
        WaterfallServices services;
        services.loader = [this] { return &loader; };
        // Read at each ask, so a test can withdraw permission halfway by changing the field.
        services.isAdsAllowed = [this] { return adsAllowed; };
        WaterfallServices::Install(std::move(services));
        rotator = std::make_unique<AdRotator>(std::vector<std::string>{"H", "M", "I"}, AdUnitType::interstitial);
        rotator->OnAdLoadedEvent().Add([this] { events.push_back("loaded"); });
        rotator->OnAdLoadFailedEvent().Add([this] { events.push_back("load failed"); });
        rotator->OnAdDisplayFailedEvent().Add([this] { events.push_back("display failed"); });
    }
    // The rotator goes first, while the SDK and services it works with still exist. The global
    // hooks are cleared afterwards, because the installed lambdas point into this fixture and
    // would dangle in the next test.
    ~AdRotatorTest() override {
        rotator.reset();
        WaterfallServices::Reset();
        MediationSdk::Use(nullptr);
        MediationSdk::Callbacks().Clear();
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }
    // Indexes follow the constructor's list: 0 is H, 1 is M, 2 is I. The index is not checked.
    OvKit::AdNetworks::AdLoader& Loader(std::size_t i) { return *rotator->Loaders()[i]; }
    // The default error is a no-fill, which counts towards skipping a loader while online.
    // Connection errors need their own `ErrorInfo`.
    void Fail(const std::string& id, ErrorInfo error = {ErrorCode::NoFill, "No Fill", 0, "", ""}) {
        sdk.FireLoadFailed(Format::Interstitial, id, error);
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    ScriptedMediationSdk sdk;
    RecordingLoader loader;
    bool adsAllowed = true;
    std::unique_ptr<AdRotator> rotator;
    std::vector<std::string> events;
};

TEST_F(AdRotatorTest, AFastFirstLoaderKeepsTheOthersIdleAndTakesTheShow) {
    rotator->Load();
    engine.StepSeconds(2.0);
    sdk.FireLoaded(Format::Interstitial, "H");
    engine.StepSeconds(2.5);  // 4 s after the start the next loader is not needed
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H"}));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    rotator->Show("standardInter");
    ASSERT_EQ(sdk.InterstitialShows().size(), 1u);
    EXPECT_EQ(sdk.InterstitialShows()[0].adUnitId, "H");
    EXPECT_EQ(sdk.InterstitialShows()[0].placement, "standardInter");
}

TEST_F(AdRotatorTest, ASlowLoaderStartsTheNextBesideItAndIsIssuedOnceMoreAfterFifteenSeconds) {
    rotator->Load();
    engine.StepSeconds(3.9);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H"}));
    engine.StepSeconds(0.2);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H", "M"}));
    EXPECT_TRUE(Loader(0).IsLoading()) << "the slow one keeps loading";
    engine.StepSeconds(4.0);
    EXPECT_EQ(loader.CountOf("I"), 1) << "M, still loading after its 4 s, starts I";
    engine.StepSeconds(7.0);  // 15.1 s after H started
    EXPECT_EQ(loader.CountOf("H"), 2);
    engine.StepSeconds(20.0);
    EXPECT_EQ(loader.CountOf("H"), 2) << "issued once more only";
    // Slowness alone is not a failure: even after 35.1 s nothing is reported to the owner.
    EXPECT_TRUE(events.empty());
}

TEST_F(AdRotatorTest, ThreeFailuresInARowSkipALoaderAndTheLastFailureReloadsTheUnit) {
    rotator->Load();
    // The load above and those after failures one and two ask H, which makes 3. After the third
    // failure H is disabled, so the last `Load()` in the loop passes it by and the count stays at
    // 3.
    for (int i = 0; i < 3; ++i) {
        Fail("H");
        rotator->Load();
    }
    EXPECT_TRUE(Loader(0).IsDisabled());
    EXPECT_EQ(loader.CountOf("H"), 3);
    // M may have been asked more than once by now, so only the increase after its failure is
    // checked.
    const int mediumLoads = loader.CountOf("M");
    Fail("M");
    rotator->Load();
    EXPECT_EQ(loader.CountOf("H"), 3) << "a skipped loader is not asked";
    EXPECT_GT(loader.CountOf("M"), mediumLoads) << "the load goes straight to M";
    EXPECT_TRUE(events.empty());
    Fail("I");
    EXPECT_EQ(events, (std::vector<std::string>{"load failed"})) << "the last loader tells the unit";
}

TEST_F(AdRotatorTest, WhenEveryLoaderIsSkippedTheLastFailureOrTheHealthCheckEnablesThemAll) {
    const auto skipAll = [&] {
        // Sets the failure count directly to 3, the limit for skipping, instead of playing three
        // failures through each loader.
        for (std::size_t i = 0; i < 3; ++i) Loader(i).CountersFail(3);
    };
    skipAll();
    rotator->Load();  // H, M and I each pass it on; the last reports the failure
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"load failed"}));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Loader(i).IsDisabled()) << i;

    skipAll();
    // Stopping game time also stops the 4 s timer that would start M, so the recorded loads can be
    // exactly H.
    Engine::Time::SetTimeScale(0.0f);  // the health check runs in unscaled time
    engine.StepSeconds(AdRotator::checkTime + 0.2);
    Engine::Time::SetTimeScale(1.0f);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Loader(i).IsDisabled()) << i;
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H"})) << "loading restarts at the first loader";
}

TEST_F(AdRotatorTest, ConnectionFailuresAreNotCountedAndLoadAgainOnceOnline) {
    struct Case {
        const char* name;
        ErrorInfo error;
        bool online;
        // `failsAfter` is the failure count expected after one error from zero. `reloadsAtOnce`
        // counts loads made within the failure call itself, before any time passes.
        int failsAfter;
        int reloadsAtOnce;
    };
    const std::vector<Case> cases = {
        {"network error with a time-out while online", {ErrorCode::NetworkError, "Request timeout", 0, "", ""}, true, 0, 1},
        {"network error of another kind", {ErrorCode::NetworkError, "bad gateway", 0, "", ""}, true, 1, 0},
        {"no fill", {ErrorCode::NoFill, "No Fill", 0, "", ""}, true, 1, 0},
        {"no fill while offline", {ErrorCode::NoFill, "No Fill", 0, "", ""}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loader(0).CountersFail(0);
        Engine::Network::SetReachabilityOverride(true);
        Loader(0).Load();
        const int before = loader.CountOf("H");
        // The network changes after the load was issued and before it fails, so the offline case
        // is a load that lost its connection on the way. The baseline above already includes the
        // first load.
        Engine::Network::SetReachabilityOverride(c.online);
        Fail("H", c.error);
        EXPECT_EQ(Loader(0).CountersFail(), c.failsAfter);
        EXPECT_EQ(loader.CountOf("H") - before, c.reloadsAtOnce);
        if (!c.online) {
            EXPECT_TRUE(Loader(0).IsWaitingInternet());
            Engine::Network::SetReachabilityOverride(true);
            engine.StepSeconds(5.5);  // the connectivity poll, every 5 s of game time
            EXPECT_FALSE(Loader(0).IsWaitingInternet());
            EXPECT_EQ(loader.CountOf("H") - before, 1) << "loads once a network is back";
        }
        // Ends whatever load is still running, then takes the ad away again. Otherwise the next
        // case would begin with a busy or already filled loader.
        sdk.FireLoaded(Format::Interstitial, "H");
        sdk.SetReady(Format::Interstitial, "H", false);
    }
}

TEST_F(AdRotatorTest, AShowWalksTheListToTheFirstReadyAdAndADisplayFailureMovesOn) {
    // Readiness is set without a loaded event, so the show must ask the SDK for the current state.
    // H is not ready and gets passed over.
    sdk.SetReady(Format::Interstitial, "M", true);
    sdk.SetReady(Format::Interstitial, "I", true);
    rotator->Show("midInter");
    ASSERT_EQ(sdk.InterstitialShows().size(), 1u);
    EXPECT_EQ(sdk.InterstitialShows()[0].adUnitId, "M");
    EXPECT_EQ(Loader(1).LastUsedPlacements(), "midInter");

    sdk.FireDisplayFailed(Format::Interstitial, "M");
    EXPECT_EQ(Loader(1).CountersFail(), 1);
    ASSERT_EQ(sdk.InterstitialShows().size(), 2u);
    EXPECT_EQ(sdk.InterstitialShows()[1].adUnitId, "I");
    EXPECT_EQ(sdk.InterstitialShows()[1].placement, "midInter") << "the same placement";
    EXPECT_TRUE(events.empty());

    sdk.FireDisplayFailed(Format::Interstitial, "I");
    EXPECT_EQ(events, (std::vector<std::string>{"display failed"}));
}

TEST_F(AdRotatorTest, AShowWithNothingReadyEndsInTheDisplayFailure) {
    rotator->Show("");
    EXPECT_TRUE(sdk.InterstitialShows().empty());
    // The SDK was never asked to show, so no event will come from it. The rotator has to report
    // the failure itself.
    EXPECT_EQ(events, (std::vector<std::string>{"display failed"}));
}

TEST_F(AdRotatorTest, RefusingConditionsHideReadyAdsAndTheHealthCheckKeepsAskingTheFirstLoader) {
    sdk.SetReady(Format::Interstitial, "H", true);
    adsAllowed = false;
    EXPECT_FALSE(Loader(0).IsLoaded());
    EXPECT_FALSE(rotator->IsLoaded());
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(AdRotator::checkTime + 0.2);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"H"}));
    sdk.FireLoadFailed(Format::Interstitial, "H");
    // H is made ready again after its failure, so it is the refused permission and not a missing
    // ad that leaves the rotator without a loaded one.
    sdk.SetReady(Format::Interstitial, "H", true);
    sdk.FireLoadFailed(Format::Interstitial, "M");
    sdk.FireLoadFailed(Format::Interstitial, "I");
    Engine::Time::SetTimeScale(1.0f);
    // Nothing loading any more: the next check asks H again.
    for (std::size_t i = 0; i < 3; ++i) ASSERT_FALSE(Loader(i).IsLoading());
    // Emptied so that the first entry can only come from the check that follows. Game time runs
    // again, so other loaders may join the list, and only its front is compared.
    loader.loads.clear();
    engine.StepSeconds(AdRotator::checkTime + 0.2);
    ASSERT_FALSE(loader.loads.empty());
    EXPECT_EQ(loader.loads.front(), "H");
}

TEST_F(AdRotatorTest, EventsOfOtherIdsAreLeftAlone) {
    rotator->Load();
    // SDK events reach all listeners, so ids outside the list must change nothing: H is still
    // loading and its failure count stays 0.
    sdk.FireLoaded(Format::Interstitial, "X");
    Fail("Z");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Loader(0).IsLoading());
    EXPECT_EQ(Loader(0).CountersFail(), 0);
    EXPECT_TRUE(rotator->IsThisAdUnit("m")) << "the rotator matches ignoring case";
}

}  // namespace
