/*
 * Drives the popup with a stepped engine clock and reads the result back from its view: panel,
 * alpha, retry button and spinner. Show fades in and Hide(false) fades out, so the tests step the
 * engine past a fade before checking its end state, while Hide(true) takes effect without a step.
 * The last test registers the template first and presses the button found under the popup instead
 * of calling Retry.
 */
#include "kit/NoInternetPopup/NoInternetPopup.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "kit/NoInternetPopup/NoInternetPopupTemplate.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::NoInternetPopup;

class NoInternetPopupTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    Testing::KitState kit;
    // Members are built in declaration order, so the engine and the kit state exist before Load
    // runs, and popup is bound before view is taken from it.
    NoInternetPopup& popup = *NoInternetPopup::Load();
    OvKit::INoInternetPopupView& view = popup.View();
};

TEST_F(NoInternetPopupTest, FadesTakeHalfASecondOfUnscaledTimeEvenWhileTheClockIsStopped) {
    Engine::Time::SetTimeScale(0.0f);
    popup.Show(nullptr);
    EXPECT_TRUE(view.PanelActive());
    EXPECT_FLOAT_EQ(view.PanelAlpha(), 0.0f);
    // Half of the 0.5 s fade gives alpha 0.5; the tolerance allows for time advancing in whole
    // frames.
    engine.StepSeconds(0.25);
    EXPECT_NEAR(view.PanelAlpha(), 0.5f, 0.05f);
    // 0.25 + 0.3 = 0.55 s is past the end of the fade, so alpha must stop at exactly 1.
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view.PanelAlpha(), 1.0f);

    popup.Hide(false);
    EXPECT_FLOAT_EQ(view.PanelAlpha(), 1.0f);
    engine.StepSeconds(0.25);
    EXPECT_NEAR(view.PanelAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(view.PanelActive());
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view.PanelAlpha(), 0.0f);
    EXPECT_FALSE(view.PanelActive());
}

TEST_F(NoInternetPopupTest, ShowWhileActiveDoesNothingAndKeepsNoCallback) {
    int first = 0;
    int second = 0;
    popup.Show([&] { ++first; });
    engine.StepSeconds(0.6);
    // The popup is already active here, so this callback is dropped rather than queued or swapped
    // for the first one.
    popup.Show([&] { ++second; });
    popup.Hide(false);
    engine.StepSeconds(0.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The callback runs once: a second fade-out finds none.
    popup.Hide(false);
    engine.StepSeconds(0.6);
    EXPECT_EQ(first, 1);
}

TEST_F(NoInternetPopupTest, ShowResetsTheRetryButtonAndSpinner) {
    popup.Show(nullptr);
    engine.StepSeconds(0.6);
    popup.Retry();  // no checker: only the button and spinner change
    EXPECT_FALSE(view.RetryInteractable());
    EXPECT_TRUE(view.SpinnerActive());
    popup.Hide(true);
    EXPECT_FALSE(view.PanelActive());
    popup.Show(nullptr);
    EXPECT_TRUE(view.RetryInteractable());
    EXPECT_FALSE(view.SpinnerActive());
}

TEST(NoInternetPopupTemplate, ItsRetryButtonRetriesAndShowResetsIt) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    OvKit::NoInternetPopupTemplate::EnsureRegistered();
    NoInternetPopup& popup = *NoInternetPopup::Load();
    OvKit::INoInternetPopupView& view = popup.View();
    EXPECT_FALSE(view.PanelActive());
    popup.Show(nullptr);
    EXPECT_TRUE(view.PanelActive());
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(view.PanelAlpha(), 1.0f);
    Engine::Button* retry = popup.gameObject().GetComponentInChildren<Engine::Button>(true);
    ASSERT_NE(retry, nullptr);
    retry->Press();
    EXPECT_FALSE(view.RetryInteractable());
    EXPECT_TRUE(view.SpinnerActive());
    popup.Hide(true);
    popup.Show(nullptr);
    EXPECT_TRUE(view.RetryInteractable());
    EXPECT_FALSE(view.SpinnerActive());
}

}  // namespace
