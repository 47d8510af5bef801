#include "kit/ScoreStatsSender/NetworkStatsSender.h"

#include <gtest/gtest.h>

#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "tests/kit/ScoreStatsSender/NetworkStatsSenderTestAccess.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::NetworkStatsSender;

TEST(NetworkStatsSender, ReportsWaitUntilRemoteConfigurationAndIdentifiersAreReadyThenGoInOrder) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    NetworkStatsSender::InitializeService();
    NetworkStatsSender& sender = *NetworkStatsSender::instance();
    sender.SubmitScore(41, true);
    sender.SubmitScore(42, false);
    engine.StepFrames(3);
    ASSERT_EQ(sender.PendingCount(), 2u);
    EXPECT_EQ(sender.PendingReports()[0].values,
              (std::vector<std::pair<std::string, std::string>>{{"score", "41"}, {"isNewRecord", "true"}}));
    EXPECT_EQ(sender.PendingReports()[1].values[1].second, "false");

    OvKit::FirebaseRemoteConfigController::IsUpdated = true;
    engine.StepFrames(3);
    EXPECT_EQ(sender.PendingCount(), 2u) << "the identifier getters are not done";

    OvKit::NetworkStatsSenderTestAccess::SetIdentifiersDone(sender, true);
    EXPECT_EQ(sender.PendingCount(), 2u) << "queued reports go at the next poll";
    engine.Step();
    EXPECT_EQ(sender.PendingCount(), 0u);
    sender.SubmitScore(43, true);
    EXPECT_EQ(sender.PendingCount(), 0u) << "a report made while ready goes at once";
}

TEST(NetworkStatsSender, TheWaitingQueueIsBoundedAndDropsTheOldestWithOneLogLine) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::LogCapture log;
    NetworkStatsSender::InitializeService();
    NetworkStatsSender& sender = *NetworkStatsSender::instance();
    const int total = static_cast<int>(NetworkStatsSender::MaxPendingReports) + 25;
    for (int i = 1; i <= total; ++i) sender.SubmitScore(i, true);
    EXPECT_EQ(sender.PendingCount(), NetworkStatsSender::MaxPendingReports);
    EXPECT_EQ(sender.DroppedCount(), 25u);
    EXPECT_EQ(sender.PendingReports().front().values[0].second, "26");
    EXPECT_EQ(sender.PendingReports().back().values[0].second, std::to_string(total));
    EXPECT_EQ(log.Count("[ScoreSend]"), 1);
}

}  // namespace
