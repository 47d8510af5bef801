/*
 * Checks the early interstitial, from the question to the platform server up to the closed ad.
 * Once remote configuration, identifiers and consent are in, EarlyInters sends one request; a
 * clear yes starts a countdown in unscaled time, and when that runs out the ad is shown as soon as
 * the ads facade, the pacing clock and custom conditions allow it. The fixture plays the facade
 * through EarlyIntersDependencies, whose functions read its fields at call time, so a test can
 * change a condition while the service is running. Tests with several cases dispose the service
 * before each new start.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/AdNetworksManager/EarlyIntersDependencies.h"
#include "kit/AdNetworksManager/EarlyIntersSettings.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"

namespace {

using OvKit::AdNetworks::EarlyInters;
using OvKit::AdNetworks::EarlyIntersDependencies;
using OvKit::AdNetworks::EarlyIntersSettings;

// The early interstitial against the local platform server, with remote configuration in, the
// identifiers and consent known, and the ads facade played by the fields below.
class EarlyIntersTest : public Testing::RewardsPlatformFixture {
protected:
    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        AnswerShow(true);
        // Set before any service is created, as the delay and the behaviour type have to be known
        // when the answer starts the countdown.
        remote.Set(EarlyInters::EARLY_INTER_DELAY, "30");
        remote.Set(EarlyInters::REMOTE_KEY_IS_FIRE_BY_TIMER, "1");
        EarlyIntersDependencies d;
        // Each action is queued first and then run at once if its flag is set, so the same code
        // serves both the immediate and the delayed case.
        d.executeOnAdvertisingId = [this](std::function<void()> a) { idsQueue.push_back(std::move(a)); Flush(); };
        d.executeOnConsentReady = [this](std::function<void()> a) { consentQueue.push_back(std::move(a)); Flush(); };
        d.withIdentifiers = [this](OvKit::UrlBuilder::QueryData query) {
            OvKit::ScoreSenderUtils::Add(query, {{"googleAdId", gaid}, {"user_id", userId}, {"idfv", appSetId}});
            OvKit::ScoreSenderUtils::Add(query, {{"c_adv", "true"}});
            return query;
        };
        d.isAdsInitialized = [this] { return adsInitialized; };
        d.isInterstitialLoaded = [this] { return interLoaded; };
        d.sessionShowCount = [this] { return sessionShows; };
        // Keeps the seconds it was asked about, so a test can check that the remote delay is used
        // as the interval.
        d.isAllowedByIntervals = [this](int seconds) {
            intervalAsked = seconds;
            return intervalsAllow;
        };
        // Records the show and keeps the close callback without calling it, so the test decides
        // when the ad closes.
        d.showInterstitialNoTimers = [this](const std::string& name, const std::string& placement,
                                            std::function<void()> onClosed) {
            shows.push_back(name + "|" + placement);
            closed = std::move(onClosed);
        };
        EarlyIntersDependencies::Install(std::move(d));
    }
    // The service goes first, then the installed functions, because they capture this fixture and
    // must not be reachable after it is destroyed.
    void TearDown() override {
        if (EarlyInters* e = EarlyInters::instance()) e->Dispose();
        EarlyIntersDependencies::Reset();
        RewardsPlatformFixture::TearDown();
    }

    // Installs the standing answer of the server; a scripted answer for the same path takes its
    // place in single cases.
    void AnswerShow(bool show) {
        Tools::RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        options.showEarlyInterstitial = show;
        Tools::RewardsPlatformRoutes::Install(server, options);
    }
    // Runs what is waiting in each queue whose flag is set. Setting a flag alone runs nothing, so
    // a test that sets one later has to call this itself.
    void Flush() {
        if (idsKnown)
            while (!idsQueue.empty()) {
                // Moved out and erased before it is called, so an action that queues another one
                // or comes back into Flush does not disturb the entry being run.
                auto a = std::move(idsQueue.front());
                idsQueue.erase(idsQueue.begin());
                a();
            }
        if (consentKnown)
            while (!consentQueue.empty()) {
                auto a = std::move(consentQueue.front());
                consentQueue.erase(consentQueue.begin());
                a();
            }
    }
    static std::string Path() { return std::string("/") + EarlyInters::PATH; }
    std::size_t Requests() const { return server.RequestsTo("GET", Path()).size(); }

    // Creates the service; its start runs a frame later and asks the server at once (remote
    // configuration is in). Returns once the answer is handled.
    EarlyInters& StartAndAwaitAnswer() {
        EarlyInters::InitializeService();
        engine.Step();
        EarlyInters& early = *EarlyInters::instance();
        // This turns true for a refusal, an unreadable answer or a failed request as well, so the
        // helper returns for each of these and not just for a yes.
        EXPECT_TRUE(StepUntilReal([&] { return EarlyInters::IsDataRetrieved(); }));
        return early;
    }
    void StepUnscaled(double seconds) { engine.StepSeconds(seconds); }

    Testing::KitState kit;
    std::vector<std::function<void()>> idsQueue;
    std::vector<std::function<void()>> consentQueue;
    bool idsKnown = true;
    bool consentKnown = true;
    bool adsInitialized = true;
    bool interLoaded = true;
    int sessionShows = 0;
    bool intervalsAllow = true;
    // Empty until the pacing clock is asked, which keeps "never asked" apart from a question about
    // 0 seconds.
    std::optional<int> intervalAsked;
    std::vector<std::string> shows;
    std::function<void()> closed;
};

TEST_F(EarlyIntersTest, AYesCountsTheDelayDownInUnscaledTimeAndShowsWithTheEarlyPlacement) {
    Engine::Time::SetTimeScale(0.0f);  // the main menu holds the game clock
    EarlyInters& early = StartAndAwaitAnswer();
    ASSERT_EQ(Requests(), 1u);
    // The order counts too: the service's own two keys come first, then those added by
    // withIdentifiers.
    EXPECT_EQ(Keys(server.RequestsTo("GET", Path())[0]),
              (std::vector<std::string>{"packageId", "gameVersion", "googleAdId", "user_id", "idfv", "c_adv"}));
    ASSERT_TRUE(early.IsTimerRun());
    EXPECT_FLOAT_EQ(early.Timer(), 30.0f);

    // 29 of the 30 seconds leave the countdown running, and the next 1.5 bring it to 30.5 and so
    // past its end.
    StepUnscaled(29.0);
    EXPECT_TRUE(early.IsTimerRun()) << "the countdown runs while the game clock stands";
    EXPECT_TRUE(shows.empty());
    StepUnscaled(1.5);
    EXPECT_TRUE(early.IsTimerDone());
    engine.StepUntil(60, [&] { return !shows.empty(); }, "the show");
    // The ad name before the bar is empty; only the placement is given.
    EXPECT_EQ(shows, (std::vector<std::string>{"|earlyInter"}));
    EXPECT_EQ(intervalAsked, 30) << "the show needs the delay since start and the last ads";
    // The ad has been requested but not closed; the flag changes only through the close callback.
    EXPECT_FALSE(early.IsInterShowedlready());
    closed();
    EXPECT_TRUE(early.IsInterShowedlready());
}

TEST_F(EarlyIntersTest, ACountdownThatRunsOutFiresOrIsDroppedByBehaviourSettingsAndPause) {
    struct Case {
        const char* name;
        const char* behaviourType;
        bool isShowByTimer;
        bool paused;
        bool shown;
    };
    // Type 1 and type 2 overrule the setting in opposite directions, so each is paired with the
    // setting that disagrees with it. Types 0 and 7 both leave the decision to isShowByTimer.
    const std::vector<Case> cases = {
        {"type 1 fires although the settings say no", "1", false, false, true},
        {"type 2 never fires by the timer", "2", true, false, false},
        {"other types follow the settings: yes", "0", true, false, true},
        {"other types follow the settings: no", "7", false, false, false},
        {"paused when it runs out: dropped", "1", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the service of the previous case, so that the next one starts with its own
        // delay, type and setting.
        if (EarlyInters* e = EarlyInters::instance()) e->Dispose();
        shows.clear();
        remote.Set(EarlyInters::EARLY_INTER_DELAY, "1");
        remote.Set(EarlyInters::REMOTE_KEY_IS_FIRE_BY_TIMER, c.behaviourType);
        EarlyIntersSettings::i().isShowByTimer = c.isShowByTimer;
        EarlyInters& early = StartAndAwaitAnswer();
        // Pausing does not stop the countdown, which still reaches its end below; it only makes
        // the firing at that moment be dropped.
        early.TimerPaused = c.paused;
        engine.StepUntil(200, [&] { return early.IsTimerDone(); }, "the countdown");
        early.TimerPaused = false;  // cleared a moment later: the firing stays dropped
        // Gives a wrongly kept firing time to show up before the absence of a show is checked.
        engine.StepFrames(30);
        EXPECT_EQ(!shows.empty(), c.shown);
    }
}

TEST_F(EarlyIntersTest, AnythingButAClearYesMeansNoEarlyInterstitial) {
    struct Case {
        const char* name;
        std::function<void(Tools::PlatformServer&)> script;
        bool counting;
    };
    // The first case scripts nothing and gets the standing yes from SetUp. The fourth sends "yes"
    // as a string, which must not be read as true.
    const std::vector<Case> cases = {
        {"yes", [](Tools::PlatformServer&) {}, true},
        {"no", [](Tools::PlatformServer& s) { s.ScriptAnswer("GET", Path(), {200, R"({"show":false})"}); }, false},
        {"not JSON", [](Tools::PlatformServer& s) { s.ScriptAnswer("GET", Path(), {200, "show me"}); }, false},
        {"show not a bool", [](Tools::PlatformServer& s) { s.ScriptAnswer("GET", Path(), {200, R"({"show":"yes"})"}); }, false},
        {"server failure", [](Tools::PlatformServer& s) { s.ScriptStatus("GET", Path(), 404); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (EarlyInters* e = EarlyInters::instance()) e->Dispose();
        // Drops scripted answers left by the case before, so they cannot reach this one.
        server.ClearAllScripts();
        c.script(server);
        EarlyInters& early = StartAndAwaitAnswer();
        // Holds for every case: the question counts as settled even when the answer is no or the
        // request failed.
        EXPECT_TRUE(early.IsEarlySet());
        EXPECT_EQ(early.IsEarlyShow(), c.counting);
        EXPECT_EQ(early.IsTimerRun(), c.counting);
    }
}

TEST_F(EarlyIntersTest, AdsAlreadyShownInTheSessionGiveTheEarlyInterstitialUp) {
    remote.Set(EarlyInters::EARLY_INTER_DELAY, "1");
    EarlyInters& early = StartAndAwaitAnswer();
    // Changed after the answer is in, so the count has to be read later than that; a value taken
    // at the start would still be 0 and let the ad through.
    sessionShows = 1;  // a rewarded video watched before the countdown ends
    engine.StepUntil(200, [&] { return early.IsTimerDone(); }, "the countdown");
    engine.StepFrames(30);
    EXPECT_TRUE(shows.empty());
}

TEST_F(EarlyIntersTest, TheShowWaitsForAdsALoadedInterstitialAndThePacingClock) {
    remote.Set(EarlyInters::EARLY_INTER_DELAY, "1");
    adsInitialized = false;
    interLoaded = false;
    intervalsAllow = false;
    EarlyInters& early = StartAndAwaitAnswer();
    engine.StepUntil(200, [&] { return early.IsTimerDone(); }, "the countdown");
    // Opens one gate at a time, each after a second without a show. In the last round ads are
    // initialised and an interstitial is loaded, so the pacing clock alone holds the ad back.
    for (bool* gate : {&adsInitialized, &interLoaded, &intervalsAllow}) {
        engine.StepSeconds(1.0);
        EXPECT_TRUE(shows.empty());
        *gate = true;
    }
    engine.StepUntil(60, [&] { return !shows.empty(); }, "the show");
    EXPECT_EQ(shows.size(), 1u);
}

TEST_F(EarlyIntersTest, ACustomConditionThatRefusesIsAskedAgainEverySecondOfGameTime) {
    remote.Set(EarlyInters::EARLY_INTER_DELAY, "1");
    EarlyInters& early = StartAndAwaitAnswer();
    int asked = 0;
    bool allow = false;
    // The checker captures local variables by reference, so the test can count the questions and
    // change the answer between them.
    early.AddAdsAllowChecker([&] {
        ++asked;
        return allow;
    });
    engine.StepUntil(200, [&] { return early.IsTimerDone(); }, "the countdown");
    // The first question comes right when the countdown ends.
    EXPECT_EQ(asked, 1);
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(3.0);
    EXPECT_EQ(asked, 1) << "the retry waits in game time";
    Engine::Time::SetTimeScale(1.0f);
    // Slightly more than the one second retry interval, so exactly one more question falls due.
    engine.StepSeconds(1.05);
    EXPECT_EQ(asked, 2);
    allow = true;
    engine.StepSeconds(1.05);
    engine.StepUntil(60, [&] { return !shows.empty(); }, "the show");
    EXPECT_EQ(shows.size(), 1u);
}

TEST_F(EarlyIntersTest, UpdatesWhileTheRequestWaitsForConsentSendOneRequest) {
    // Holds the request back: its action waits in consentQueue, and nothing reaches the server
    // until Flush runs it.
    consentKnown = false;
    EarlyInters::InitializeService();
    engine.Step();
    engine.StepSeconds(EarlyInters::SUBSCRIBE_DELAY + 0.5);  // now subscribed to updates
    // Two updates arrive while the first request is still waiting; neither may queue a request of
    // its own, or the final count would be above one.
    OvKit::FirebaseRemoteConfigController::OnDataUpdated().Invoke();
    OvKit::FirebaseRemoteConfigController::OnDataUpdated().Invoke();
    EXPECT_EQ(Requests(), 0u);
    consentKnown = true;
    Flush();
    ASSERT_TRUE(StepUntilReal([] { return EarlyInters::IsDataRetrieved(); }));
    // An update after the answer must not ask again either.
    OvKit::FirebaseRemoteConfigController::OnDataUpdated().Invoke();
    engine.StepFrames(5);
    EXPECT_EQ(Requests(), 1u) << "nothing is sent once the answer is in";
}

TEST_F(EarlyIntersTest, AFocusReturnAfterMoreThanHalfAnHourAsksTheServerAgain) {
    // The two cases lie one minute either side of the limit. Each start sends one request, so a
    // count of 2 means that the return asked again.
    struct Case {
        double minutesAway;
        std::size_t requests;
    };
    for (const Case c : {Case{29.0, 1u}, Case{31.0, 2u}}) {
        SCOPED_TRACE(c.minutesAway);
        if (EarlyInters* e = EarlyInters::instance()) e->Dispose();
        server.ClearRequests();
        StartAndAwaitAnswer();
        // Goes past the minimum game time first, so that the time away is what separates the two
        // cases.
        engine.StepSeconds(EarlyInters::FOCUS_MIN_GAME_TIME + 1.0);
        OvKit::MonoBehaviourEvents::OnApplicationFocusEvent().Invoke(false);
        // Only the wall clock moves and no frame is stepped, so the absence has to be measured by
        // that clock.
        engine.WallClock().Advance(c.minutesAway * 60.0);
        OvKit::MonoBehaviourEvents::OnApplicationFocusEvent().Invoke(true);
        if (c.requests > 1) {
            // The second request travels to the server and back, so this waits for both its
            // arrival and its answer.
            ASSERT_TRUE(StepUntilReal([&] { return Requests() == c.requests && EarlyInters::IsDataRetrieved(); }));
        }
        // A few more frames let a surplus request show up, which matters most after 29 minutes,
        // where none may follow.
        engine.StepFrames(5);
        EXPECT_EQ(Requests(), c.requests);
    }
}

}  // namespace
