#include "kit/UserIdController/UserIdController.h"

#include <gtest/gtest.h>

#include "tests/kit/UserIdController/UserIdControllerTestAccess.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::UserIdController;

TEST(UserIdController, HoldsNoIdentifiersYet) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    UserIdController::InitializeService();
    ASSERT_NE(UserIdController::instance(), nullptr);
    EXPECT_FALSE(UserIdController::instance()->IsAdsAllowedByUserid());
    EXPECT_EQ(UserIdController::instance()->Gaid(), "");
}

TEST(UserIdController, ABlankUserIdAllowsNoAds) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    UserIdController::InitializeService();
    auto& ids = *UserIdController::instance();
    for (const char* blank : {"", " ", "\t\n "}) {
        OvKit::UserIdControllerTestAccess::Set(ids, blank, "");
        EXPECT_FALSE(ids.IsAdsAllowedByUserid());
    }
    OvKit::UserIdControllerTestAccess::Set(ids, " u1 ", "");
    EXPECT_TRUE(ids.IsAdsAllowedByUserid());
}

}  // namespace
