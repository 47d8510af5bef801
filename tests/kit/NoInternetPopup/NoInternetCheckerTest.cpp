/*
 * Exercises the popup that tells the player there is no connection, from three triggers: being
 * offline at start, a failed status request and failed score requests. Network state, remote
 * switches, user identifiers and pings are all supplied by the tests, so no real connection is
 * used. Switches and reachability have to be set before the checker starts, since its start
 * decision reads them. The last tests follow Retry, which pings in a loop until the connection is
 * back and then fades the popup out and calls the completion callback.
 */
#include "kit/NoInternetPopup/NoInternetChecker.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "kit/NoInternetPopup/NoInternetPopup.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/UserIdController/UserIdControllerTestAccess.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::NoInternetChecker;
using OvKit::NoInternetPopup;
using OvKit::UserIdController;

class NoInternetCheckerTest : public ::testing::Test {
protected:
    // Starts offline and with the identifier service in place, but leaves the checker unstarted so
    // that a test can first set its switches and network state.
    void SetUp() override {
        Engine::Network::SetReachabilityOverride(false);
        UserIdController::InitializeService();
    }
    // Both settings are static and would carry over into later tests. The ping starters also
    // capture local variables of the test body by reference, so they must not stay installed after
    // it.
    void TearDown() override {
        Engine::Network::SetReachabilityOverride(std::nullopt);
        NoInternetChecker::SetPingStarter(nullptr);
    }
    void StartChecker() {
        NoInternetChecker::InitializeService();
        engine.Step();  // the service's Start
    }
    NoInternetChecker& Checker() { return *NoInternetChecker::instance(); }
    OvKit::INoInternetPopupView& View() { return Checker().Popup()->View(); }
    bool Shown() { return View().PanelActive(); }
    void GiveIdentifiers() { OvKit::UserIdControllerTestAccess::Set(*UserIdController::instance(), "user-1", "gaid-1"); }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
};

TEST_F(NoInternetCheckerTest, OfflineAtStartWithTheSwitchOffStaysHidden) {
    StartChecker();
    EXPECT_FALSE(Shown());
    engine.StepSeconds(3.0);
    EXPECT_FALSE(Shown());
}

TEST_F(NoInternetCheckerTest, OfflineAtStartWithTheSwitchOnFadesInTwoSecondsLaterEvenIfOnlineThen) {
    // Fetched before the start, because the switch is read when the checker decides whether to
    // show the popup.
    remote.Fetch({{"no_internet_connection_popup_on_start_enabled", "true"}});
    StartChecker();
    engine.StepSeconds(1.0);
    Engine::Network::SetReachabilityOverride(true);
    // The checks sit on both sides of the two-second delay: hidden at 1.95 s, shown at 2.05 s.
    // Going online after the first second doesn't cancel the popup, as the decision was made at
    // the start.
    engine.StepSeconds(0.95);
    EXPECT_FALSE(Shown());
    engine.StepSeconds(0.1);
    EXPECT_TRUE(Shown());
    // Just after it appears the fade has barely begun, so the alpha is below 1; 0.6 s later it is
    // complete.
    EXPECT_LT(View().PanelAlpha(), 1.0f);
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(View().PanelAlpha(), 1.0f);
}

TEST_F(NoInternetCheckerTest, OnlineAtStartHidesAtOnceAndNeverShows) {
    Engine::Network::SetReachabilityOverride(true);
    remote.Fetch({{"no_internet_connection_popup_on_start_enabled", "true"}});
    StartChecker();
    // Five seconds go well past the two-second delay, so a popup that was merely late would be
    // noticed.
    engine.StepSeconds(5.0);
    EXPECT_FALSE(Shown());
}

TEST_F(NoInternetCheckerTest, StatusFailureNeedsBothIdentifiersThenFollowsTheStartSwitch) {
    remote.Fetch({{"no_internet_connection_popup_on_start_enabled", "true"}});
    // Online here, so the popup can come only from the failed request and not from the offline
    // start.
    Engine::Network::SetReachabilityOverride(true);
    StartChecker();
    Checker().ShowOnStatusRequestFail();
    EXPECT_FALSE(Shown()) << "no user id";
    OvKit::UserIdControllerTestAccess::Set(*UserIdController::instance(), "user-1", "");
    Checker().ShowOnStatusRequestFail();
    EXPECT_FALSE(Shown()) << "no advertising id";
    GiveIdentifiers();
    Checker().ShowOnStatusRequestFail();
    EXPECT_TRUE(Shown());

    // The switch is read again on each failure: turned off, the same call hides the popup that the
    // previous one showed.
    remote.Fetch({{"no_internet_connection_popup_on_start_enabled", "false"}});
    Checker().ShowOnStatusRequestFail();
    EXPECT_FALSE(Shown()) << "the start switch off hides it";
}

TEST_F(NoInternetCheckerTest, ScoreFailuresShowByFrequencyAndGuardedOnesAreNotCounted) {
    Testing::LogCapture log;
    Engine::Network::SetReachabilityOverride(true);
    StartChecker();
    struct Case {
        const char* frequency;
        std::vector<int> shownAt;
    };
    // The popup is shown when the count of failures is a multiple of the frequency, so 3 gives
    // failures 3, 6 and 9. The sign is ignored, 1 shows it at each failure, and 0 never shows it.
    const Case cases[] = {
        {"0", {}},
        {"1", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"3", {3, 6, 9}},
        {"-3", {3, 6, 9}},
    };
    int counted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        remote.Fetch({{"no_internet_connection_popup_on_score_send_frequency", c.frequency}});
        // A failure stopped by a guard hides the popup and is not counted.
        OvKit::UserIdControllerTestAccess::Set(*UserIdController::instance(), "", "gaid-1");
        // Shown first on purpose: otherwise a hidden popup afterwards would not prove that the
        // guard hides it.
        Checker().Popup()->Show(nullptr);
        Checker().ShowOnScoreRequestFailed();
        EXPECT_FALSE(Shown());
        GiveIdentifiers();
        std::vector<int> shownAt;
        for (int failure = 1; failure <= 9; ++failure) {
            Checker().ShowOnScoreRequestFailed();
            if (Shown()) shownAt.push_back(failure);
            // Hidden after each failure, so that the next Shown() reflects that failure alone and
            // not an earlier one.
            Checker().Popup()->Hide(true);
        }
        counted += 9;  // a multiple of every frequency, so each case counts as from 1
        EXPECT_EQ(shownAt, c.shownAt);
        // The counter runs on across the rows, 9, 18, 27 and 36, and the failures stopped by the
        // missing user id must not add to it.
        EXPECT_EQ(Checker().Attempts(), counted);
    }
    // The checker may log its decisions, but neither identifier may appear in the log.
    EXPECT_EQ(log.All().find("user-1"), std::string::npos);
    EXPECT_EQ(log.All().find("gaid-1"), std::string::npos);
}

// Pings answered from a script: each entry is one ping's round trip (0 = failed), after a frame.
class ScriptedPing final : public NoInternetChecker::PingProbe {
public:
    // The answer is ready one frame after creation: a ping made in frame 10 is done from frame 11.
    // The caller therefore has to wait for it, as with a real ping.
    explicit ScriptedPing(double roundTrip, bool unavailable = false)
        : roundTrip_(roundTrip), unavailable_(unavailable), readyFrame_(Engine::Time::FrameCount() + 1) {}
    bool IsDone() const override { return Engine::Time::FrameCount() >= readyFrame_; }
    double RoundTripMilliseconds() const override { return roundTrip_; }
    bool Unavailable() const override { return unavailable_; }

private:
    double roundTrip_;
    bool unavailable_;
    std::int64_t readyFrame_;
};

TEST_F(NoInternetCheckerTest, RetryPingsEverySecondOfGameTimeUntilOneSucceedsThenFadesOut) {
    // Two failures, then a round trip of 12.5 ms. Once the script is used up, further pings
    // succeed, so a loop that runs too long shows up as a wrong count.
    std::deque<double> answers = {0.0, 0.0, 12.5};
    int pings = 0;
    NoInternetChecker::SetPingStarter([&](const std::string& host) {
        EXPECT_FALSE(host.empty());
        ++pings;
        const double answer = answers.empty() ? 12.5 : answers.front();
        if (!answers.empty()) answers.pop_front();
        return std::make_unique<ScriptedPing>(answer);
    });
    Engine::Network::SetReachabilityOverride(true);
    StartChecker();
    NoInternetPopup& popup = *Checker().Popup();
    int completed = 0;
    popup.Show([&] { ++completed; });
    // Lets the fade-in finish before Retry is pressed.
    engine.StepSeconds(0.6);

    popup.Retry();
    EXPECT_FALSE(View().RetryInteractable());
    EXPECT_TRUE(View().SpinnerActive());
    // The first ping goes out within Retry itself, before any step; the following ones come a
    // second apart.
    EXPECT_EQ(pings, 1);
    engine.StepSeconds(1.1);
    EXPECT_EQ(pings, 2);
    Engine::Time::SetTimeScale(0.0f);
    // Ten seconds at time scale 0 must add no ping, as the one-second wait doesn't advance.
    engine.StepSeconds(10.0);
    EXPECT_EQ(pings, 2) << "the loop runs in game time";
    Engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(1.1);
    EXPECT_EQ(pings, 3);
    EXPECT_TRUE(Shown());
    // The successful ping is seen after its 1 s wait; then the fade-out takes 0.5 s.
    engine.StepSeconds(1.1);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pings, 3);
}

TEST_F(NoInternetCheckerTest, WhereNoPingCanBeSentRetryFollowsTheNetworkStateAndSaysSoOnce) {
    int pings = 0;
    NoInternetChecker::SetPingStarter([&](const std::string&) {
        ++pings;
        // A round trip of 0 alone would mean a failed ping; the flag marks that none could be
        // sent, which makes the loop ask for the network state instead.
        return std::make_unique<ScriptedPing>(0.0, true);
    });
    Engine::Network::SetReachabilityOverride(true);
    StartChecker();
    NoInternetPopup& popup = *Checker().Popup();
    int completed = 0;
    popup.Show([&] { ++completed; });
    engine.StepSeconds(0.6);
    // Taken offline only after the popup is up, so the retry loop is what meets the missing
    // network.
    Engine::Network::SetReachabilityOverride(false);

    Testing::LogCapture log;
    popup.Retry();
    // With one ping at once and one each second, 5.5 s gives at least five, and with them five
    // chances to repeat the log line that must appear once.
    engine.StepSeconds(5.5);
    EXPECT_GE(pings, 5);
    EXPECT_TRUE(Shown()) << "the system reports no network";
    EXPECT_EQ(log.Count("no ping can be sent"), 1);

    Engine::Network::SetReachabilityOverride(true);
    // The first 1.1 s covers the wait already in progress, the second a full one that starts
    // online, and the last 0.6 s the fade-out.
    engine.StepSeconds(1.1);
    engine.StepSeconds(1.1);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count("no ping can be sent"), 1);
}

}  // namespace
