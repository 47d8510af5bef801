/*
 * Runs the rate-us controller on a stepped clock and reads the outcome from a desktop review
 * client that counts requests. The fixture installs that client and sets a known starting state.
 * Each test then adjusts remote values or settings before it starts the service, and steps time to
 * just before or past the moment of interest.
 */
#include "kit/RateUsPopup/RateUsPopupController.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/store/DesktopReviewClient.h"
#include "engine/store/StoreReview.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::RateUsPopupController;

class RateUsPopupControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto client = std::make_unique<Engine::DesktopReviewClient>();
        // The raw pointer is taken before the move hands the client to the store, and counts can
        // be read through it while that client stays installed.
        review = client.get();
        Engine::StoreReview::SetClient(std::move(client));
        auto& settings = OvKit::RateUsPopupControllerSettings::i();
        settings.isDebug = false;
        settings.isTriggerOnStart = true;
        Engine::PlayerPrefs::SetInt("RATE_US_PERCENT", 20);
    }
    // Initialising alone leaves the controller without an implementation, so one frame must run
    // before a test can expect it to act.
    void StartService() {
        RateUsPopupController::InitializeService();
        engine.Step();
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
    Engine::DesktopReviewClient* review = nullptr;
};

TEST_F(RateUsPopupControllerTest, StartCheckTwoSecondsOfRealTimeLaterPromptsAReadyPlayerOnce) {
    remote.Fetch({{"rate_review_delay", "0"}, {"rate_review_matches_required", "0"}});
    StartService();
    int shown = 0;
    RateUsPopupController::instance()->onDialogShow.Add([&] { ++shown; });
    Engine::Time::SetTimeScale(0.0f);  // real time goes on
    // 1.9 s falls short of the two-second check, and 1.9 + 0.2 = 2.1 s is past it.
    engine.StepSeconds(1.9);
    EXPECT_EQ(review->Requests(), 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(RateUsPopupControllerTest, StartCheckFindsTheDialogNotReadyWithTheDefaultDelayAndDoesNotRepeat) {
    auto& settings = OvKit::RateUsPopupControllerSettings::i();
    settings.secondsToNextShowing = 90;
    settings.showAfterEventCounted = 0;
    StartService();
    // Three seconds pass the start check while the 90 s delay still holds; at 3 + 120 = 123 s the
    // delay is over.
    engine.StepSeconds(3.0);
    EXPECT_EQ(review->Requests(), 0);
    EXPECT_FALSE(RateUsPopupController::instance()->IsReady());
    engine.StepSeconds(120.0);
    EXPECT_EQ(review->Requests(), 0) << "the start check runs once";
    EXPECT_TRUE(RateUsPopupController::instance()->IsReady()) << "the delay is 90 s, the count already done";
}

TEST_F(RateUsPopupControllerTest, RateButtonsOpenTheReviewFlowThenTheStorePage) {
    OvKit::RateUsPopupControllerSettings::i().isTriggerOnStart = false;
    StartService();
    auto& rateUs = *RateUsPopupController::instance();
    rateUs.ShowReviewNow();
    // The first call takes the review flow and this one the store page, hence one request and one
    // opened page.
    rateUs.ShowReviewNow();
    engine.StepFrames(3);
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 1u);
}

TEST_F(RateUsPopupControllerTest, NothingIsReadyBeforeStart) {
    RateUsPopupController::InitializeService();
    EXPECT_FALSE(RateUsPopupController::instance()->IsReady());
    RateUsPopupController::instance()->ShowReviewNow();  // no implementation yet: nothing happens
    EXPECT_EQ(review->Requests(), 0);
}

}  // namespace
