/*
 * Tests the desktop mediation SDK by stepping an engine through its delays and comparing what it
 * reports. The fixture turns each ad callback into a line of text in events, while a component in
 * the scene writes pause and focus notices to a second log. Tests make SDK calls, step past or
 * just short of a configured delay, then check the logs, the readiness flags and the ad views. A
 * parameterised variant repeats loads under different fill settings, and a last test covers the
 * clamping of settings. The callback table is shared by the process, so the fixture empties it
 * when it ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdMediation/DesktopMediationSdk.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/TestAdViews.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiProbe.h"

namespace {

using namespace Platform::AdMediation;

// Counts the host notices a phone sends while another activity covers the game.
class NoticeRecorder final : public Engine::Component {
public:
    // Borrowed from the fixture, which sets it straight after adding the component; the handlers
    // use it unchecked, so it must be set before the first notice.
    std::vector<std::string>* log = nullptr;

protected:
    void OnApplicationPause(bool pause) override { log->push_back(pause ? "pause" : "resume"); }
    void OnApplicationFocus(bool focus) override { log->push_back(focus ? "focus" : "unfocus"); }
};

// The step lengths in the tests are worked out from these values, so change them together. The gap
// between closeButtonAfter (3 s) and rewardAfter (6 s) is what lets a test close a rewarded ad
// before it has paid out.
TestAdsSettings Quick() {
    TestAdsSettings s;
    s.initDelay = 1.0f;
    s.loadDelay = 0.5f;
    s.closeButtonAfter = 3.0f;
    s.rewardAfter = 6.0f;
    s.headlessCloseDelay = 0.5f;
    s.bannerRefresh = 10.0f;
    return s;
}

// Every callback, as "Kind id", in the order it came.
class DesktopSdkFixture : public ::testing::Test {
protected:
    // Members are built before this body runs, so the listeners can safely refer to events through
    // this. The engine is declared before the SDK and therefore outlives it.
    explicit DesktopSdkFixture(TestAdsSettings settings = Quick()) : sdk(settings) {
        MediationCallbacks& c = MediationSdk::Callbacks();
        c.OnSdkInitializedEvent.Add([this](const SdkConfiguration&) { events.push_back("initialised"); });
        Listen(c.Interstitial, "inter");
        Listen(c.Rewarded, "rewarded");
        Listen(c.Banner, "banner");
        auto& recorder = engine.Scene().CreateObject("Recorder").AddComponent<NoticeRecorder>();
        recorder.log = &notices;
    }
    // The listeners capture this, and the table they sit in outlives the fixture, so they are
    // removed before the members go.
    ~DesktopSdkFixture() override { MediationSdk::Callbacks().Clear(); }

    // Each lambda copies kind, because the listeners run long after this call's argument has gone.
    // Nothing is filtered, so a test that compares the whole log also catches callbacks it did not
    // expect.
    void Listen(AdFormatCallbacks& c, const std::string& kind) {
        c.OnAdLoadedEvent.Add([this, kind](const std::string& id, const AdInfo&) { events.push_back(kind + " loaded " + id); });
        c.OnAdLoadFailedEvent.Add(
            [this, kind](const std::string& id, const ErrorInfo&) { events.push_back(kind + " load failed " + id); });
        c.OnAdDisplayedEvent.Add([this, kind](const std::string& id, const AdInfo&) { events.push_back(kind + " displayed " + id); });
        c.OnAdDisplayFailedEvent.Add([this, kind](const std::string& id, const ErrorInfo& e, const AdInfo&) {
            events.push_back(kind + " display failed " + id + " " + ToString(e.code));
        });
        c.OnAdHiddenEvent.Add([this, kind](const std::string& id, const AdInfo&) { events.push_back(kind + " hidden " + id); });
        // A revenue of zero or less adds " zero" to the line, so a test expecting plain "inter
        // revenue inter-1" also checks that the amount is positive.
        c.OnAdRevenuePaidEvent.Add([this, kind](const std::string& id, const AdInfo& info) {
            events.push_back(kind + " revenue " + id + (info.revenue > 0 ? "" : " zero"));
        });
        c.OnAdReceivedRewardEvent.Add(
            [this, kind](const std::string& id, const Reward&, const AdInfo&) { events.push_back(kind + " reward " + id); });
    }
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    // Initialises, requests one ad and steps until it is ready. Both logs are then cleared, so a
    // test that starts here sees only what its own show causes, without the "initialised" and
    // "loaded" lines.
    void Ready(bool rewarded, const std::string& id) {
        sdk.InitializeSdk(std::nullopt);
        if (rewarded) sdk.LoadRewardedAd(id);
        else sdk.LoadInterstitial(id);
        engine.StepUntil(200, [&] { return rewarded ? sdk.IsRewardedAdReady(id) : sdk.IsInterstitialReady(id); });
        events.clear();
        notices.clear();
    }

    Testing::EngineHarness engine;
    DesktopMediationSdk sdk;
    std::vector<std::string> events;
    std::vector<std::string> notices;
};

TEST_F(DesktopSdkFixture, InitialisesAfterItsDelayAndNeverInsideTheCall) {
    sdk.InitializeSdk(std::vector<std::string>{"a", "b"});
    EXPECT_FALSE(sdk.IsInitialized());
    // Checks both sides of the 1.0 s delay: not ready at 0.9 s, ready at 1.1 s.
    engine.StepSeconds(0.9);
    EXPECT_FALSE(sdk.IsInitialized());
    engine.StepSeconds(0.2);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(events, std::vector<std::string>{"initialised"});
    // A repeated call on an initialised SDK must not announce it again, even after 1.5 s, which is
    // longer than the whole delay.
    sdk.InitializeSdk(std::nullopt);
    engine.StepSeconds(1.5);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(DesktopSdkFixture, LoadAnswersAfterItsDelayAndOnlyOnceWhileLoading) {
    sdk.InitializeSdk(std::nullopt);
    sdk.LoadInterstitial("inter-1");
    sdk.LoadInterstitial("inter-1");
    EXPECT_FALSE(sdk.IsInterstitialReady("inter-1"));
    // Both loads are requested before initialisation ends. The 1.2 s wait is shorter than 1.0 +
    // 0.5, so the load delay must not be added on top of the initialisation delay.
    engine.StepSeconds(1.2);
    EXPECT_TRUE(sdk.IsInterstitialReady("inter-1"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "inter loaded inter-1"), 1);
}

TEST_F(DesktopSdkFixture, InterstitialCoversTheGameWithPauseNoticesUntilClosed) {
    Ready(false, "inter-1");
    sdk.ShowInterstitial("inter-1", std::string("midInter"), std::nullopt);
    ASSERT_NE(sdk.FullScreenAd(), nullptr);
    EXPECT_EQ(sdk.FullScreenAd()->Heading(), "Test Ad");
    // Showing uses the loaded ad up at once, before any frame runs; another show needs another
    // load.
    EXPECT_FALSE(sdk.IsInterstitialReady("inter-1"));
    engine.StepFrames(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"unfocus", "pause"}));
    EXPECT_EQ(events, (std::vector<std::string>{"inter displayed inter-1", "inter revenue inter-1"}));
    EXPECT_FALSE(sdk.PressClose()) << "no close button in the first seconds";
    engine.StepSeconds(3.0);
    // The ad must still be up about 3 s in: the close button is due, but the automatic close of a
    // headless run, set to 0.5 s, has not come yet.
    ASSERT_NE(sdk.FullScreenAd(), nullptr);
    EXPECT_TRUE(sdk.FullScreenAd()->IsCloseOffered());
    EXPECT_TRUE(sdk.PressClose());
    engine.StepFrames(3);
    EXPECT_EQ(sdk.FullScreenAd(), nullptr);
    // Leaving mirrors entering: focus is lost before the pause and comes back after the resume.
    EXPECT_EQ(notices, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
    EXPECT_EQ(events.back(), "inter hidden inter-1");
}

TEST_F(DesktopSdkFixture, RewardedWatchedToTheEndRewardsBeforeItIsHidden) {
    Ready(true, "rew-1");
    sdk.ShowRewardedAd("rew-1", std::string("extraBalls"), std::nullopt);
    // 6.2 s is past the reward at 6.0 s but short of the automatic close at 6.0 + 0.5 = 6.5 s, so
    // the ad is still open and the test closes it itself.
    engine.StepSeconds(6.2);
    ASSERT_TRUE(Has("rewarded reward rew-1"));
    EXPECT_FALSE(Has("rewarded hidden rew-1"));
    EXPECT_EQ(sdk.FullScreenAd()->Status(), "Reward granted: you can close the ad");
    EXPECT_TRUE(sdk.PressClose());
    engine.StepFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed rew-1", "rewarded revenue rew-1",
                                                "rewarded reward rew-1", "rewarded hidden rew-1"}));
}

TEST_F(DesktopSdkFixture, RewardedClosedEarlyIsHiddenWithoutAReward) {
    Ready(true, "rew-1");
    sdk.ShowRewardedAd("rew-1", std::nullopt, std::nullopt);
    engine.StepSeconds(3.5);
    EXPECT_TRUE(sdk.PressClose());
    // Steps on to 3.5 + 5.0 = 8.5 s after the show, well past the 6 s reward time, so a reward
    // left pending by the early close would appear in the log.
    engine.StepSeconds(5.0);
    EXPECT_TRUE(Has("rewarded hidden rew-1"));
    EXPECT_FALSE(Has("rewarded reward rew-1"));
}

TEST_F(DesktopSdkFixture, HeadlessRunsCloseFullScreenAdsByThemselves) {
    Ready(true, "rew-1");
    sdk.ShowRewardedAd("rew-1", std::nullopt, std::nullopt);
    // Nobody presses close here. The reward is due at 6.0 s and the automatic close 0.5 s later,
    // so 7.0 s covers both.
    engine.StepSeconds(7.0);
    EXPECT_EQ(sdk.FullScreenAd(), nullptr);
    EXPECT_TRUE(Has("rewarded reward rew-1"));
    EXPECT_TRUE(Has("rewarded hidden rew-1"));
}

// A refused show is reported through the callback and never inside the call, so events is still
// empty right after it. Only inter-1 was loaded, which makes the rewarded show fail as not ready.
TEST_F(DesktopSdkFixture, ShowWithoutAReadyAdOrOverAnotherFailsOnALaterFrame) {
    Ready(false, "inter-1");
    sdk.ShowRewardedAd("rew-1", std::nullopt, std::nullopt);
    EXPECT_TRUE(events.empty());
    engine.StepFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"rewarded display failed rew-1 FullscreenAdNotReady"});
    sdk.ShowInterstitial("inter-1", std::nullopt, std::nullopt);
    // Loads a second ad while the first is on screen. After 1.0 s it has arrived (0.5 s) and the
    // first ad is still up, so the next show can only be refused because another ad is showing,
    // not for lack of a ready one.
    sdk.LoadInterstitial("inter-1");
    engine.StepSeconds(1.0);
    sdk.ShowInterstitial("inter-1", std::nullopt, std::nullopt);
    engine.StepFrames(2);
    EXPECT_TRUE(Has("inter display failed inter-1 FullscreenAdAlreadyShowing"));
}

TEST_F(DesktopSdkFixture, BannerSitsAtItsEdgeWithTheAdaptiveHeightAndRefreshes) {
    Engine::Screen::ApplyProfile(*Engine::DeviceProfiles::Find("notch"));
    sdk.InitializeSdk(std::nullopt);
    sdk.CreateBanner("ban-1", BannerPosition::BottomCenter);
    sdk.SetBannerWidth("ban-1", 320.0f);
    sdk.ShowBanner("ban-1");
    // No load is requested explicitly; creating and showing the banner is enough to get one.
    engine.StepSeconds(1.0);
    ASSERT_TRUE(Has("banner loaded ban-1"));
    TestBannerView* view = sdk.BannerView("ban-1");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_NE(view->Label().find("Test Ad"), std::string::npos);
    engine.StepFrames(1);
    const Engine::Rect rect = Testing::UiProbe::ScreenRect(*view->Strip());
    const float density = Engine::Screen::Density();
    // Screen y grows upwards from the bottom edge, so a bottom banner starts at 0. Width and
    // height are set in density-independent units: a 320 by 50 banner covers 320 and 50 times the
    // density in pixels.
    EXPECT_NEAR(rect.y, 0.0f, 0.5f);
    EXPECT_NEAR(rect.height, 50.0f * density, 0.5f);
    EXPECT_NEAR(rect.width, 320.0f * density, 0.5f);
    EXPECT_NEAR(rect.x + rect.width / 2, Engine::Screen::Width() / 2.0f, 0.5f);
    EXPECT_TRUE(Has("banner revenue ban-1"));
    events.clear();
    // The log was just cleared and 10.5 s exceeds the 10 s refresh interval, so a "loaded" line
    // here must come from a refresh.
    engine.StepSeconds(10.5);
    EXPECT_TRUE(Has("banner loaded ban-1")) << "the SDK refreshes a banner by itself";
    sdk.HideBanner("ban-1");
    EXPECT_FALSE(view->IsVisible());
    // The screen profile is static state, so it is put back for the tests that follow.
    Engine::Screen::Reset();
}

// Fill rate and failed first loads decide the answers, the same way in every run.
struct FillCase {
    float fillRate;
    // Loads that fail before the fill rate counts: with 2 and a fill rate of 1.0, the answers are
    // fail, fail, fill.
    int failedFirstLoads;
    std::vector<bool> fills;  // the first loads in order
};

class DesktopSdkFill : public DesktopSdkFixture, public ::testing::WithParamInterface<FillCase> {
protected:
    // Static because it runs while the base class's argument is being computed, before the fixture
    // exists.
    static TestAdsSettings With(const FillCase& c) {
        TestAdsSettings s = Quick();
        s.fillRate = c.fillRate;
        s.failedFirstLoads = c.failedFirstLoads;
        return s;
    }
    DesktopSdkFill() : DesktopSdkFixture(With(GetParam())) {}
};

TEST_P(DesktopSdkFill, LoadsFillAsConfigured) {
    sdk.InitializeSdk(std::nullopt);
    // Gets the "initialised" event out of the way, so that each round below can insist on exactly
    // one event.
    engine.StepSeconds(1.1);
    std::vector<bool> fills;
    for (std::size_t i = 0; i < GetParam().fills.size(); ++i) {
        events.clear();
        sdk.LoadRewardedAd("rew-1");
        engine.StepSeconds(0.6);
        ASSERT_EQ(events.size(), 1u);
        fills.push_back(events[0] == "rewarded loaded rew-1");
        if (fills.back()) {
            sdk.ShowRewardedAd("rew-1", std::nullopt, std::nullopt);
            // A filled ad is shown and left to close by itself (6.5 s), so the next round starts
            // with nothing loaded and nothing on screen.
            engine.StepSeconds(7.0);
        }
    }
    EXPECT_EQ(fills, GetParam().fills);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopSdkFill,
                         ::testing::Values(FillCase{1.0f, 0, {true, true, true}},   // every load fills
                                           FillCase{0.0f, 0, {false, false, false}},  // nothing ever fills
                                           FillCase{1.0f, 2, {false, false, true}}));  // the first two fail

// Values are clamped to the nearest limit: a fill rate of 7 becomes 1 and -0.5 becomes 0, while a
// negative delay or count becomes 0.
TEST(TestAdsSettings, OutOfRangeValuesAreMadeSane) {
    TestAdsSettings s;
    s.fillRate = 7.0f;
    s.loadDelay = -2.0f;
    s.failedFirstLoads = -3;
    s.Sanitize();
    EXPECT_EQ(s.fillRate, 1.0f);
    EXPECT_EQ(s.loadDelay, 0.0f);
    EXPECT_EQ(s.failedFirstLoads, 0);
    s.fillRate = -0.5f;
    s.Sanitize();
    EXPECT_EQ(s.fillRate, 0.0f);
}

}  // namespace
