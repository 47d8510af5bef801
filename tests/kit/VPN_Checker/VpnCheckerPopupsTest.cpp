/*
 * Checks the texts, buttons, timing and queueing of the popups without a checker behind them. A
 * request passes from VpnCheckerPopups to the kit's popup service and from there to the dialog
 * overlay, so the tests look at both ends: IsShowingPopup on one side, the dialog on screen on the
 * other. The engine has to be stepped between asking and looking, because a request shows only
 * once frames have run.
 */
#include "kit/VPN_Checker/VpnCheckerPopups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/dialogs/DialogOverlay.h"
#include "engine/time/Time.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::MobileNativePopupsController;
using OvKit::VpnChecker::VpnCheckerPopups;

// The popups alone over the kit's dialog service, with a try-again that counts and an
// interstitial the test switches.
class VpnCheckerPopupsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine is already there for the service.
    // The step gives the service a frame before the first popup is asked for.
    VpnCheckerPopupsTest() {
        MobileNativePopupsController::InitializeService();
        engine.Step();
    }
    // Runs before the members are destroyed, while the engine still exists.
    ~VpnCheckerPopupsTest() override { Engine::Time::SetTimeScale(1.0f); }

    static Engine::DialogOverlay& Dialogs() { return Engine::DialogOverlay::Current(); }
    // An empty string means that no dialog is up. That works because each popup tested here has a
    // message.
    static std::string OnScreen() { return Dialogs().CurrentDialog() ? Dialogs().CurrentDialog()->message : ""; }
    // A popup can wait in the overlay or in the kit's service. The sum spares the tests from
    // knowing which of the two holds it; the dialog on screen is not meant to count.
    static std::size_t Waiting() {
        return Dialogs().WaitingCount() + MobileNativePopupsController::instance()->QueuedCount();
    }

    // The order of the members matters: popups comes last because its callbacks read tryAgains and
    // interstitial through this, and so it is also destroyed first.
    Testing::EngineHarness engine;
    Testing::KitState kit;
    int tryAgains = 0;
    bool interstitial = false;
    VpnCheckerPopups popups{[this] { ++tryAgains; }, [this] { return interstitial; }};
};

TEST_F(VpnCheckerPopupsTest, EachPopupHasItsTextsAndButtonsAndOkTriesAgainHalfASecondLater) {
    struct Case {
        std::function<void(VpnCheckerPopups&)> show;
        const char* title;
        std::string text;
        std::vector<std::string> buttons;
    };
    // The texts are compared exactly, including the space at the end of the account message.
    const Case cases[] = {
        {[](VpnCheckerPopups& p) { p.ShowMessage(); }, "Warning",
         "In order to play this game you must disable your VPN connection", {"Ok"}},
        {[](VpnCheckerPopups& p) { p.ShowMessageTimeout(); }, "", "Please check your internet connection and try again",
         {"Ok"}},
        {[](VpnCheckerPopups& p) { p.ShowMessageUserNotValid(); }, "",
         "It looks like there is something wrong with your account, please contact support@kindral.example ",
         {"Contact support", "Quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.show(popups);
        ASSERT_TRUE(engine.StepUntil(60, [] { return !OnScreen().empty(); }));
        // A reference into the live dialog: everything needed from it is read or copied before a
        // button is pressed and the dialog goes away.
        const Engine::DialogRequest& d = *Dialogs().CurrentDialog();
        EXPECT_EQ(d.title, c.title);
        EXPECT_EQ(d.message, c.text);
        std::vector<std::string> buttons;
        for (const auto& b : d.buttons) buttons.push_back(b.text);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_TRUE(popups.IsShowingPopup());
        // The number of buttons picks the branch: a single button is Ok, and with two, index 1 is
        // Quit.
        if (buttons.size() == 1) {
            // The clock stopped, as under the main menu: Ok still tries again.
            Engine::Time::SetTimeScale(0.0f);
            Dialogs().Press(0);
            const int before = tryAgains;
            // The two waits bracket the half second. After 0.4 s nothing has been tried and the
            // popup still counts as showing, though its button was pressed; after 0.6 s the try
            // has run exactly once.
            engine.StepSeconds(0.4);
            EXPECT_EQ(tryAgains, before);
            EXPECT_TRUE(popups.IsShowingPopup());
            engine.StepSeconds(0.2);
            EXPECT_EQ(tryAgains, before + 1);
            EXPECT_FALSE(popups.IsShowingPopup());
            Engine::Time::SetTimeScale(1.0f);
        } else {
            Dialogs().Press(1);
            engine.Step();
            EXPECT_TRUE(engine.Runtime().QuitRequested());
            EXPECT_FALSE(popups.IsShowingPopup());
        }
        engine.StepSeconds(0.5);
    }
}

TEST_F(VpnCheckerPopupsTest, TheVpnWarningIsNotAskedTwiceWhileAPopupShowsButTheOthersQueue) {
    popups.ShowMessage();
    engine.Step();
    popups.ShowMessage();
    // The first warning is already on screen, so a count of 0 means that the second was dropped.
    // The timeout popup has no such check and raises the count to 1.
    EXPECT_EQ(Waiting(), 0u);
    popups.ShowMessageTimeout();
    EXPECT_EQ(Waiting(), 1u) << "queued behind the one on screen";
}

TEST_F(VpnCheckerPopupsTest, APopupAskedForDuringAnInterstitialWaitsAndTheLatestIsShownOnce) {
    interstitial = true;
    popups.ShowMessageTimeout();
    popups.ShowMessageUserNotValid();
    // Two seconds is well beyond the half-second delay, so it is the interstitial alone that holds
    // the popup back.
    engine.StepSeconds(2.0);
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(popups.IsShowingPopup()) << "not yet handed to the dialog service";

    Engine::Time::SetTimeScale(0.0f);
    interstitial = false;
    // 0.45 s stays just under the half second. The next wait brings the total to 1.05 s, which
    // leaves room for the steps in which the end of the interstitial is noticed and the dialog is
    // built.
    engine.StepSeconds(0.45);
    EXPECT_EQ(OnScreen(), "") << "half a second after the interstitial at the earliest";
    engine.StepSeconds(0.6);
    EXPECT_EQ(OnScreen(), VpnCheckerPopups::MessageAccountNotValid());
    EXPECT_EQ(Waiting(), 0u) << "the later request replaced the earlier one";
}

TEST_F(VpnCheckerPopupsTest, TheMailLinkCarriesTheAppSetIdEscapedAndNothingWithoutOne) {
    popups.ShowMessageUserNotValid();
    // No id was set, so the body stops after the escaped "ID: ", which is ID%3A%20.
    EXPECT_EQ(popups.MessageAccountNotValidMailto(),
              "mailto:support@kindral.example?subject=User%20Support%20Request%20-%20Unable%20to%20Access%20Game"
              "&body=ID%3A%20");
}

TEST_F(VpnCheckerPopupsTest, DismissingQuits) {
    popups.ShowMessage();
    ASSERT_TRUE(engine.StepUntil(60, [] { return !OnScreen().empty(); }));
    Dialogs().Dismiss();
    engine.Step();
    EXPECT_TRUE(engine.Runtime().QuitRequested());
    EXPECT_FALSE(popups.IsShowingPopup());
}

}  // namespace
