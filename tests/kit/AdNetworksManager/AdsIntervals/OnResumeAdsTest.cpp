/*
 * Checks the interstitial that is tried shortly after the app comes back to the foreground.
 * OnResumeAds reads its switch when it is created, listens for the pause event and, after 0.3 s of
 * game time, asks its conditions again before showing. Most tests replace the show with a counter
 * through SetCustomAction, while one goes through the real facade and looks at the request it
 * received. Settings therefore have to be in place before Make is called.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsIntervals/OnResumeAds.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdnetworksSettings;
using OvKit::AdNetworks::AdsIntervals;
using OvKit::AdNetworks::OnResumeAds;

class OnResumeAdsTest : public ::testing::Test {
protected:
    OnResumeAdsTest() {
        engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
        engine.Runtime().Scenes().LoadScene("Empty");
        // The switch and the name are read at creation, so they are set here, before a test calls
        // Make.
        AdnetworksSettings::i().IsShowInterOnResume = true;
        AdnetworksSettings::i().OnResumeInterName = "resume";
        AdsIntervals::CheckInit();
        engine.WallClock().Advance(600.0);  // long after the start: the intervals allow a show
    }
    // The time scale is global. Setting it back here also covers a test that fails while the clock
    // is stopped.
    ~OnResumeAdsTest() override { Engine::Time::SetTimeScale(1.0f); }

    std::unique_ptr<OnResumeAds> Make() {
        auto made = std::make_unique<OnResumeAds>();
        // The action stands in for the request to the facade, so these tests need no ads service.
        made->SetCustomAction([this] { ++shows; });
        return made;
    }
    void Resume() { OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false); }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
    int shows = 0;
};

TEST_F(OnResumeAdsTest, ResumeTriesAnInterstitialAfterThreeTenthsOfASecond) {
    auto ads = Make();
    ASSERT_TRUE(ads->isInited);
    EXPECT_EQ(ads->interName, "resume");
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(true);
    engine.StepSeconds(1.0);
    EXPECT_EQ(shows, 0) << "a pause alone shows nothing";
    Resume();
    // 0.25 s is short of the 0.3 s delay; the further 0.1 s makes 0.35 s and passes it.
    engine.StepSeconds(0.25);
    EXPECT_EQ(shows, 0);
    engine.StepSeconds(0.1);
    EXPECT_EQ(shows, 1);
}

TEST_F(OnResumeAdsTest, ResumeAsksTheFacadeForThePresetsInterstitial) {
    // The facade makes its own OnResumeAds, so Make is not used here and the request is read from
    // the facade instead of the counter.
    OvKit::AppInit::InitializeServices({{"AdNetworksManager", &AdNetworksManager::InitializeService}});
    engine.StepFrames(2);
    // The facade's own on-resume interstitial, made at its start.
    Resume();
    engine.StepSeconds(0.4);
    ASSERT_EQ(AdNetworksManager::instance()->InterstitialRequestCount(), 1u);
    EXPECT_EQ(AdNetworksManager::instance()->LastInterstitialRequest()->unitName, "resume");
    EXPECT_EQ(AdNetworksManager::instance()->LastInterstitialRequest()->placement, "");
}

TEST_F(OnResumeAdsTest, SwitchOffAtCreationKeepsItOffForTheRun) {
    AdnetworksSettings::i().IsShowInterOnResume = false;
    auto ads = Make();
    EXPECT_FALSE(ads->isInited);
    // A remote yes that arrives after creation does not bring the object back to life.
    remote.Fetch({{"app_resume_interstitial", "true"}});
    Resume();
    engine.StepSeconds(0.5);
    EXPECT_EQ(shows, 0);
}

TEST_F(OnResumeAdsTest, SwitchCachedByAnEarlierRunDecidesAtCreation) {
    {
        remote.Fetch({{"app_resume_interstitial", "false"}});
        OnResumeAds earlier;
        EXPECT_FALSE(earlier.isInited);
    }
    // Plays a new run. The switch is turned on again below, so the only thing left that can say no
    // is the value cached by the earlier run.
    Testing::KitState::Reset();
    AdnetworksSettings::i().IsShowInterOnResume = true;
    auto ads = Make();
    EXPECT_FALSE(ads->isInited) << "the cached false beats the code default";
}

TEST_F(OnResumeAdsTest, CheckRefusesRightAfterAnAdOrWhenSwitchedOffMeanwhile) {
    struct Case {
        const char* what;
        std::function<void()> before;  // at the resume
        int shows;
    } cases[] = {
        {"nothing recent", [] {}, 1},
        {"interstitial just closed", [] { AdsIntervals::OnAdsWatch(); }, 0},
        {"rewarded 1 s ago", [this] { AdsIntervals::OnRewardedWatch(); engine.WallClock().Advance(1.0); }, 0},
        {"rewarded 3.1 s ago", [this] { AdsIntervals::OnRewardedWatch(); engine.WallClock().Advance(3.1); }, 1},
        {"switched off remotely", [this] { remote.Fetch({{"app_resume_interstitial", "false"}}); }, 0},
    };
    for (const auto& c : cases) {
        // Each round has its own object, destroyed at the end of the round, so a resume is not
        // answered by listeners of earlier cases.
        auto ads = Make();
        shows = 0;
        c.before();
        Resume();
        // The check comes about 0.3 s after the resume, when the two rewarded videos are roughly
        // 1.3 s and 3.4 s old: the first is still too recent, the second is not.
        engine.StepSeconds(0.4);
        EXPECT_EQ(shows, c.shows) << c.what;
        // Makes the stamps of this round old enough that they cannot refuse the next one.
        engine.WallClock().Advance(600.0);
        remote.Fetch({});
    }
}

TEST_F(OnResumeAdsTest, CustomChecksAreAskedInOrderUntilOneRefuses) {
    auto ads = Make();
    int asked = 0;
    ads->AddAdsAllowChecker([&] { ++asked; return true; });
    ads->AddAdsAllowChecker([&] { ++asked; return false; });
    ads->AddAdsAllowChecker([&] { ++asked; return true; });
    Resume();
    engine.StepSeconds(0.4);
    EXPECT_EQ(shows, 0);
    // The second checker refuses, so the third is not asked.
    EXPECT_EQ(asked, 2);
}

TEST_F(OnResumeAdsTest, CheckWaitsWhileTheGameClockIsStopped) {
    auto ads = Make();
    Engine::Time::SetTimeScale(0.0f);
    Resume();
    // Two seconds at scale 0 add nothing to the 0.3 s delay. The resume is kept, not lost, and its
    // check runs once the clock moves again.
    engine.StepSeconds(2.0);
    EXPECT_EQ(shows, 0);
    Engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.4);
    EXPECT_EQ(shows, 1);
}

TEST_F(OnResumeAdsTest, DroppedObjectNeitherListensNorChecks) {
    auto ads = Make();
    Resume();
    // Dropped with a check pending, which must not run any more. The second resume then shows that
    // the listener is gone too.
    ads.reset();
    engine.StepSeconds(0.4);
    Resume();
    engine.StepSeconds(0.4);
    EXPECT_EQ(shows, 0);
}

}  // namespace
