/*
 * Schedules notifications at times relative to the engine's clock, then advances the harness's
 * wall clock to make them due. Delivery happens when the center is asked, through DeliverDue or a
 * status check, and only the former is seen to reach the listener here. Permission requests
 * instead resolve when the engine steps.
 */
#include "engine/notifications/DesktopNotificationCenter.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::DesktopNotificationCenter;
using Engine::NotificationStatus;

Engine::LocalNotification In(double hours, const std::string& title) {
    Engine::LocalNotification n;
    n.title = title;
    // The fire time is fixed at the call, so later clock advances bring it closer.
    n.fireTime = Engine::Time::LocalNow().AddHours(hours);
    return n;
}

TEST(DesktopNotificationCenter, RecordsTheScheduleByIdAndDeliversWhenDue) {
    Testing::EngineHarness engine;
    DesktopNotificationCenter center;
    std::vector<int> received;
    center.OnNotificationReceived().Add([&](const Engine::ReceivedNotification& n) { received.push_back(n.id); });
    center.SendNotificationWithExplicitId(In(1, "a"), "channel", 1);
    center.SendNotificationWithExplicitId(In(2, "b"), "channel", 2);
    center.SendNotificationWithExplicitId(In(3, "b again"), "channel", 2);  // replaces
    ASSERT_EQ(center.Pending().size(), 2u);
    EXPECT_EQ(center.Pending()[1].notification.title, "b again");
    EXPECT_EQ(center.CheckScheduledNotificationStatus(1), NotificationStatus::Scheduled);
    EXPECT_EQ(center.CheckScheduledNotificationStatus(9), NotificationStatus::Unknown);

    // At 1.5 hours only id 1, due at 1 hour, has come up. The status check marks it delivered
    // without calling the listener, so id 1 never appears in received.
    engine.WallClock().Advance(3600 * 1.5);
    EXPECT_EQ(center.CheckScheduledNotificationStatus(1), NotificationStatus::Delivered);
    center.DeliverDue();
    EXPECT_TRUE(received.empty()) << "already delivered by the status check";
    // Now 3.5 hours in, past the 3 hours of the replacement for id 2. The replaced entry must not
    // fire as well, hence a single 2.
    engine.WallClock().Advance(3600 * 2);
    center.DeliverDue();
    EXPECT_EQ(received, (std::vector<int>{2}));

    // This drops only what is still pending; a delivered notification stays known until the
    // displayed ones are cancelled.
    center.CancelAllScheduledNotifications();
    EXPECT_EQ(center.CheckScheduledNotificationStatus(1), NotificationStatus::Delivered) << "still displayed";
    center.CancelAllDisplayedNotifications();
    EXPECT_EQ(center.CheckScheduledNotificationStatus(1), NotificationStatus::Unknown);
}

TEST(DesktopNotificationCenter, PermissionRequestAnswersAFrameLaterWithTheUsersChoice) {
    Testing::EngineHarness engine;
    DesktopNotificationCenter center;
    EXPECT_FALSE(center.HasPermission("p"));
    auto allowed = center.RequestPermission("p");
    EXPECT_EQ(allowed->Status(), Engine::PermissionStatus::RequestPending);
    engine.Step();
    EXPECT_EQ(allowed->Status(), Engine::PermissionStatus::Allowed);
    EXPECT_TRUE(center.HasPermission("p"));
    // permissionAnswer stands for the user's choice and is set before the request that should
    // receive it.
    center.permissionAnswer = Engine::PermissionStatus::DeniedDontAskAgain;
    auto denied = center.RequestPermission("q");
    engine.Step();
    EXPECT_EQ(denied->Status(), Engine::PermissionStatus::DeniedDontAskAgain);
    EXPECT_FALSE(center.HasPermission("q"));
    EXPECT_STREQ(Engine::PermissionStatusName(Engine::PermissionStatus::DeniedDontAskAgain), "DeniedDontAskAgain");
}

}  // namespace
