/*
 * Checks that the desktop social SDK finishes Init on the next frame and counts activations only
 * from then on. The consent switches are plain state and are tested without an engine.
 */
#include <gtest/gtest.h>

#include "platform/SocialSdk/DesktopSocialSdk.h"
#include "tests/support/EngineHarness.h"

namespace {

using Platform::SocialSdk::DesktopSocialSdk;
using Kind = Platform::SocialSdk::SocialSdkCall::Kind;

TEST(DesktopSocialSdk, InitialisesOnTheNextFrameAndCountsOnlyActivationsAfterIt) {
    Testing::EngineHarness engine;
    DesktopSocialSdk sdk;
    int completions = 0;
    // Recorded as a call, but not counted as an activation, because Init has not been asked yet.
    sdk.ActivateApp();
    sdk.Init([&] { ++completions; });
    // Asked while the first Init is still under way. It must not replace the first callback: both
    // run in the same step.
    sdk.Init([&] { ++completions; });
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(completions, 0) << "never inside Init";
    engine.Step();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(completions, 2) << "every initialisation asked meanwhile completes";
    sdk.ActivateApp();
    EXPECT_EQ(sdk.Activations(), 1) << "the activation before the SDK was up is dropped";
    // Two calls against one activation: the call list also keeps the dropped one.
    EXPECT_EQ(sdk.CountOf(Kind::ActivateApp), 2u);
}

TEST(DesktopSocialSdk, ConsentSwitchesStartOffAndFollowWhatTheAppSets) {
    DesktopSocialSdk sdk;
    EXPECT_FALSE(sdk.AutoLogAppEventsEnabled());
    EXPECT_FALSE(sdk.AdvertiserIDCollectionEnabled());
    sdk.SetAutoLogAppEventsEnabled(true);
    sdk.SetAdvertiserIDCollectionEnabled(true);
    EXPECT_TRUE(sdk.AutoLogAppEventsEnabled());
    EXPECT_TRUE(sdk.AdvertiserIDCollectionEnabled());
    sdk.SetAdvertiserIDCollectionEnabled(false);
    EXPECT_FALSE(sdk.AdvertiserIDCollectionEnabled());
}

}  // namespace
