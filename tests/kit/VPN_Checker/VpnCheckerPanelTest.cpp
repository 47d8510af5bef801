/*
 * Runs the checker, its blocking overlay and its popups together over a game screen with one play
 * button. Each test sets up the network interfaces or the server's answer, starts the check, and
 * judges the result from outside: the dialog on screen, the overlay's state, the requests sent,
 * and whether a tap at the play button reaches the game. gameClicks is the measure of blocking,
 * since the same tap must leave it alone while the overlay is up and raise it by one afterwards.
 * The interfaces and the script have to be in place before StartCheck, because the first request
 * already depends on them.
 */
#include "kit/VPN_Checker/VpnCheckerPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "tests/kit/VPN_Checker/VpnBlockingFixture.h"

namespace {

using OvKit::VpnChecker::VpnCheckerPopups;
using Testing::UpInterface;

class VpnCheckerPanelTest : public Testing::VpnBlockingFixture {
protected:
    // The time scale is global and two tests stop it. Setting it back here also covers a test body
    // that a failed ASSERT left early.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        VpnBlockingFixture::TearDown();
    }
};

TEST_F(VpnCheckerPanelTest, ANewOverlayBlocksUntilItsFirstPollAndThenLetsPlayThrough) {
    StartCheck();
    ASSERT_NE(Panel().Panel(), nullptr);
    EXPECT_TRUE(Panel().Panel()->ActiveSelf()) << "a newly built overlay is up";
    Tap(Centre(*playButton));
    EXPECT_EQ(gameClicks, 0);
    engine.StepSeconds(0.8);
    EXPECT_FALSE(Panel().Panel()->ActiveSelf()) << "no answer held: the first poll fades it out";
    Tap(Centre(*playButton));
    EXPECT_EQ(gameClicks, 1);
}

// The whole road with the game's clock stopped, as it is while the main menu is open.
TEST_F(VpnCheckerPanelTest, AVpnUserIsBlockedUntilTheTunnelIsClosedAndTryAgainPassesEvenWithTheClockStopped) {
    interfaces.push_back(UpInterface("tun0", "10.8.0.2"));
    OvKit::VpnCheckerController& c = StartCheck();
    // From here on, whatever still moves must run on unscaled time: the fade of the overlay, the
    // delay after Ok and the polling.
    Engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::_MSG_TEXT));
    EXPECT_EQ(Dialogs().CurrentDialog()->title, "Warning");
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Ok"});
    engine.StepSeconds(0.6);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(c.isTestPassed());

    // Ok with the tunnel still up: the warning comes back, without a new request.
    Dialogs().Press(0);
    // Try again comes about half a second after Ok, so one step later no dialog is up. The tap
    // falls into that gap, where only the overlay can stop it.
    engine.Step();
    Tap(Centre(*playButton));
    EXPECT_EQ(gameClicks, 0) << "the overlay lies over the game";
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::_MSG_TEXT));
    EXPECT_EQ(Checks().size(), 1u);

    // Tunnel closed: Ok asks the platform again, and play goes on.
    interfaces.pop_back();
    Dialogs().Press(0);
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    const auto checks = Checks();
    ASSERT_EQ(checks.size(), 2u);
    // The header follows the interfaces at the time of each request: tun0 was listed for the first
    // and gone for the second.
    EXPECT_EQ(checks[0].Header("vd"), "true");
    EXPECT_EQ(checks[1].Header("vd"), "false");
    engine.StepSeconds(1.0);
    EXPECT_FALSE(Panel().Panel()->ActiveSelf());
    EXPECT_EQ(OnScreen(), "");
    Tap(Centre(*playButton));
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(VpnCheckerPanelTest, AnAccountProblemOffersContactAndQuitAndATapOnTheOverlayTriesAgain) {
    server.ScriptBody("GET", "/get/sanityCheck", R"({"isValidUser":false,"isUsingVpn":false,"fraudScore":"90"})");
    // The space and the slash are there to be escaped: "set id/3" has to arrive in the mail link
    // as set%20id%2F3.
    appSetId = "set id/3";
    OvKit::VpnCheckerController& c = StartCheck();
    Engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::MessageAccountNotValid()));
    EXPECT_EQ(Dialogs().CurrentDialog()->title, "");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Contact support", "Quit"}));
    engine.StepSeconds(0.6);
    EXPECT_TRUE(PanelShown());

    // Contact: the mail to support opens, and the popup is back for when the user returns.
    Dialogs().Press(0);
    engine.Step();
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(Engine::Application::OpenedUrls()[0],
              "mailto:support@kindral.example?subject=User%20Support%20Request%20-%20Unable%20to%20Access%20Game"
              "&body=ID%3A%20set%20id%2F3");
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::MessageAccountNotValid()));
    EXPECT_FALSE(engine.Runtime().QuitRequested());

    // Quit ends the program; with no dialog over it, a tap on the overlay asks again.
    Dialogs().Press(1);
    engine.Step();
    EXPECT_TRUE(engine.Runtime().QuitRequested());
    // The script must go before the tap, or the new request would be refused again. The quit is
    // only recorded by the runtime, so the engine can still be stepped after it.
    server.ClearScript("GET", "/get/sanityCheck");
    engine.StepSeconds(0.4);
    Tap(Centre(*playButton));
    EXPECT_EQ(gameClicks, 0);
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    EXPECT_EQ(Checks().size(), 2u);
    engine.StepSeconds(1.0);
    Tap(Centre(*playButton));
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(VpnCheckerPanelTest, DismissingAnyPopupQuits) {
    // A failed request gives no verdict on the user, so it leads to the timeout popup and not to
    // the account one.
    server.ScriptStatus("GET", "/get/sanityCheck", 500);
    StartCheck();
    ASSERT_TRUE(WaitForDialog(VpnCheckerPopups::_MSG_TIMEOUT));
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Ok"});
    engine.StepSeconds(0.8);
    EXPECT_FALSE(Panel().Panel()->ActiveSelf()) << "no answer held: nothing to block";
    Dialogs().Dismiss();
    engine.Step();
    EXPECT_TRUE(engine.Runtime().QuitRequested());
}

}  // namespace
