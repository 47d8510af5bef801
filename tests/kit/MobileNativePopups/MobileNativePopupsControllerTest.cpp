/*
 * Drives the popup service against the engine's dialog overlay and checks that one dialog is on
 * screen at a time and that waiting ones appear in order. A request goes to the service, the
 * overlay shows it, and a press or dismissal comes back as a callback on a later step; that close
 * starts a gap of 0.3 s before the next dialog. Tests therefore step the engine after each answer
 * before they measure or look. The cases cover scene loads, a stopped clock, failing callbacks and
 * the different dialog kinds, each of which must still release the queue.
 */
#include "kit/MobileNativePopups/MobileNativePopupsController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/time/Time.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::MobileNativePopupsController;

class MobileNativePopupsTest : public ::testing::Test {
protected:
    // The step gives the new service a frame to start before a test sends its first request.
    // Popups() dereferences the instance, so it may be used only after this.
    void SetUp() override {
        MobileNativePopupsController::InitializeService();
        engine.Step();
    }
    MobileNativePopupsController& Popups() { return *MobileNativePopupsController::instance(); }
    Engine::DialogOverlay& Overlay() { return Engine::DialogOverlay::Current(); }
    // An empty string means that no dialog is on screen, so the titles used in these tests must
    // not be empty.
    std::string OnScreen() { return Overlay().CurrentDialog() ? Overlay().CurrentDialog()->title : ""; }

    // The callbacks run on a later step, after this call has returned, so they hold their own copy
    // of the name. Each answer is recorded as name and outcome, for example "a:ok" or "b:dismiss".
    void Message(const std::string& name) {
        Popups().ShowMessage(name, name + " text", "Ok", [this, name] { answers.push_back(name + ":ok"); },
                             [this, name] { answers.push_back(name + ":dismiss"); });
    }
    // Steps until a dialog is on screen; the game time at which it appeared, or -1.
    double StepUntilShown(double maxSeconds) {
        // The limit is measured in game time, which stands still at time scale 0. Use this only
        // while the clock runs, or a dialog that never appears would keep the loop going.
        const double until = Engine::Time::GameTime() + maxSeconds;
        while (OnScreen().empty()) {
            if (Engine::Time::GameTime() > until) return -1.0;
            engine.Step();
        }
        return Engine::Time::GameTime();
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    std::vector<std::string> answers;
};

TEST_F(MobileNativePopupsTest, TheFirstRequestShowsAtOnceTheSecondThreeTenthsAfterTheFirstCloses) {
    Message("a");
    Message("b");
    EXPECT_EQ(OnScreen(), "a");
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
    // The dialog on screen doesn't count as queued, so two requests leave a count of one.
    EXPECT_EQ(Popups().QueuedCount(), 1u);
    // One second is well beyond the gap: the second dialog must wait for a close, not merely for
    // time to pass.
    engine.StepSeconds(1.0);
    EXPECT_EQ(OnScreen(), "a");

    Overlay().Press(0);
    engine.Step();  // the answer arrives
    // Taken after the step that delivers the answer, since the gap runs from there and not from
    // the press.
    const double closed = Engine::Time::GameTime();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:ok"}));
    EXPECT_EQ(OnScreen(), "");
    const double shown = StepUntilShown(2.0);
    EXPECT_EQ(OnScreen(), "b");
    // The small tolerance absorbs rounding in the summed frame times. The upper bound of 0.45
    // leaves room for whole frames after the 0.3 s gap.
    EXPECT_GE(shown - closed, 0.3 - 1e-6);
    EXPECT_LE(shown - closed, 0.45);

    Overlay().Dismiss();
    engine.StepSeconds(1.0);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:ok", "b:dismiss"}));
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
}

TEST_F(MobileNativePopupsTest, ARequestDuringASceneLoadWaitsForTheLoadThenQueuesBehind) {
    engine.Runtime().Scenes().Register("next", [](Engine::Scene&) {}, 10);
    Message("first");
    auto load = engine.Runtime().Scenes().LoadSceneAsync("next");
    engine.Step();
    // Makes sure the load is really under way; otherwise the next request would not be held back
    // and the test would prove nothing.
    ASSERT_FALSE(Popups().IsSceneNotLoading());
    Message("second");
    Overlay().Press(0);
    // The queue's gap passes long before the load ends; the gated request is not queued yet.
    engine.StepFrames(5);
    // A count of zero with nothing on screen shows that the second request is held outside the
    // queue until the load ends.
    EXPECT_EQ(Popups().QueuedCount(), 0u);
    EXPECT_EQ(OnScreen(), "");
    ASSERT_TRUE(engine.StepUntil(60, [&] { return load->IsDone(); }));
    const double shown = StepUntilShown(2.0);
    EXPECT_GT(shown, 0.0);
    EXPECT_EQ(OnScreen(), "second");
}

TEST_F(MobileNativePopupsTest, ARequestJustAfterAQueuedDialogOpenedWaitsForItsCloseAndTheGap) {
    Message("a");
    Message("b");
    Overlay().Press(0);
    StepUntilShown(2.0);
    ASSERT_EQ(OnScreen(), "b");
    // The dialog "b" came from the queue, not from a direct request, and has been open for 0.1 s
    // when "c" arrives. Two more seconds must not bring "c" up over it.
    engine.StepSeconds(0.1);
    Message("c");
    engine.StepSeconds(2.0);
    EXPECT_EQ(OnScreen(), "b");
    Overlay().Press(0);
    engine.Step();
    const double closed = Engine::Time::GameTime();
    const double shown = StepUntilShown(2.0);
    EXPECT_EQ(OnScreen(), "c");
    EXPECT_GE(shown - closed, 0.3 - 1e-6);
}

TEST_F(MobileNativePopupsTest, ADialogClosedWhileTheClockIsStoppedStillReleasesTheQueueAfterTheGap) {
    Message("a");
    Message("b");
    // Stops game time before the close, so a gap measured in scaled time would never end.
    Engine::Time::SetTimeScale(0.0f);
    Overlay().Press(0);
    engine.Step();
    EXPECT_EQ(OnScreen(), "") << "the gap is kept with the clock stopped too";
    // Half a second of stepping covers the 0.3 s gap plus the frames around it.
    engine.StepSeconds(0.5);
    EXPECT_EQ(OnScreen(), "b") << "the gap runs in unscaled time";
    Overlay().Press(0);
    // Requested before any step has delivered the answer for "b", so "c" must queue behind a
    // dialog that is just closing.
    Message("c");
    engine.StepSeconds(0.5);
    EXPECT_EQ(OnScreen(), "c");
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(MobileNativePopupsTest, EveryKindRoutesItsAnswersAndReleasesTheQueue) {
    std::vector<std::string> got;
    // With no buttons, this dialog can be closed only by dismissal. The three requests that follow
    // queue up behind it in the order they are made.
    Popups().ShowCustom("custom", "text", {}, [&] { got.push_back("custom:dismiss"); });
    ASSERT_EQ(OnScreen(), "custom");
    EXPECT_TRUE(Overlay().CurrentDialog()->buttons.empty());
    Popups().ShowDialog("dialog", "text", "one", "two", [&] { got.push_back("dialog:one"); },
                        [&] { got.push_back("dialog:two"); }, nullptr);
    Popups().ShowRate("rate", "text", "Rate", "No", "Later", [&] { got.push_back("rate:rate"); },
                      [&] { got.push_back("rate:cancel"); }, [&] { got.push_back("rate:later"); });
    Popups().ShowCustom("three", "text",
                        {{"x", [&] { got.push_back("three:x"); }}, {"y", [&] { got.push_back("three:y"); }}, {"z", nullptr}},
                        nullptr);
    Overlay().Dismiss();
    StepUntilShown(2.0);
    EXPECT_EQ(OnScreen(), "dialog");
    // Buttons are indexed from 0, so this presses "two" and must run the second callback alone.
    Overlay().Press(1);
    engine.Step();
    StepUntilShown(2.0);
    ASSERT_EQ(OnScreen(), "rate");
    // The rate dialog carries the store link itself; the service fills it in, as the request
    // passes none.
    EXPECT_EQ(Overlay().CurrentDialog()->storeLink, MobileNativePopupsController::appLink());
    Overlay().Dismiss();  // a dismissed rate dialog releases the queue too
    engine.Step();
    StepUntilShown(2.0);
    ASSERT_EQ(OnScreen(), "three");
    ASSERT_EQ(Overlay().CurrentDialog()->buttons.size(), 3u);
    EXPECT_EQ(Overlay().CurrentDialog()->buttons[1].text, "y");
    Overlay().Press(2);  // a button without a callback still closes the dialog
    engine.StepSeconds(1.0);
    // Four dialogs closed but two entries: dismissing the rate dialog runs none of its three
    // callbacks, and "z" has no callback to run.
    EXPECT_EQ(got, (std::vector<std::string>{"custom:dismiss", "dialog:two"}));
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
    EXPECT_NE(MobileNativePopupsController::appLink().find("/store/apps/details?id=" + Engine::Application::Identifier()),
              std::string::npos);
}

TEST_F(MobileNativePopupsTest, AFailingCallbackStillReleasesTheQueue) {
    Testing::LogCapture log;
    // The exception must not escape the step that delivers the answer. It is logged, and "b" still
    // gets its turn.
    Popups().ShowMessage("a", "text", "Ok", [] { throw std::runtime_error("callback failed"); }, nullptr);
    Message("b");
    Overlay().Press(0);
    engine.Step();
    EXPECT_GT(StepUntilShown(2.0), 0.0);
    EXPECT_EQ(OnScreen(), "b");
    EXPECT_TRUE(log.Contains("callback failed"));
}

TEST_F(MobileNativePopupsTest, PreloaderShowsTheProgressIndicator) {
    // Called without arguments, so the default texts "Title" and "Message" are expected. The
    // indicator appears and goes at once, with no step in between.
    Popups().PreloaderShow();
    EXPECT_TRUE(Overlay().IsProgressShown());
    EXPECT_EQ(Overlay().ProgressTitle(), "Title");
    EXPECT_EQ(Overlay().ProgressMessage(), "Message");
    Popups().PreloaderHide();
    EXPECT_FALSE(Overlay().IsProgressShown());
}

}  // namespace
