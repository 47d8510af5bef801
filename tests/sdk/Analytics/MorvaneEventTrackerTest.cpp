#include "sdk/Analytics/MorvaneEventTracker.h"

#include <gtest/gtest.h>

#include "tests/support/EngineHarness.h"

namespace {

using MorvaneSDK::Analytics::MorvaneEventTracker;

TEST(MorvaneEventTracker, EventsBeforeAndAfterInitReachNoBackEndYetAndNothingFails) {
    Testing::EngineHarness engine;
    MorvaneEventTracker::CustomEvent("GameLoad");
    EXPECT_FALSE(MorvaneEventTracker::Instance().IsInitialized());
    MorvaneEventTracker::Init();
    EXPECT_TRUE(MorvaneEventTracker::Instance().IsInitialized());
    EXPECT_EQ(MorvaneEventTracker::Instance().BackendCount(), 0u);
    MorvaneEventTracker::CustomEvent("FirebaseLoadTime_under_0.3s");
    MorvaneEventTracker::CustomProgressionStart("tutorial_step_1");
    MorvaneEventTracker::CustomProgressionComplete("tutorial_step_1", "", "");
    EXPECT_EQ(&MorvaneEventTracker::Instance(), &MorvaneEventTracker::Instance());
}

}  // namespace
