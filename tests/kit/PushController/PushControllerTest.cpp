/*
 * Checks the local reminders scheduled when the player leaves the game, and the permission they
 * depend on. The fixture fixes local time at 20:10 on 15 June, installs a desktop notification
 * center and scripts the remote values. A typical test grants the permission, starts the service
 * and sends a loss of focus, which schedules a series; gaining focus cancels it. Each loss of
 * focus computes the series anew from the current time and remote values, with reminders that fall
 * at night moved to its end.
 */
#include "kit/PushController/PushController.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/notifications/DesktopNotificationCenter.h"
#include "engine/notifications/Notifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/PushController/PushControllerAndroid.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::DateTime;
using OvKit::PushBase;
using OvKit::PushController;
using OvKit::PushControllerAndroid;

// The result is the number of hours until the night ends, or 0 by day. The starting hour belongs
// to the night and the ending hour does not. For 22 to 12 at 23 o'clock it is 1 hour to midnight
// plus 12, so 13.
TEST(PushBaseNight, ShiftTable) {
    struct Case {
        int from;
        int to;
        int hour;
        int shift;
    };
    // The extreme values fit hours wrapped into 0 to 23: the smallest int wraps to 16, so a night
    // from 22 to 16 has 17 hours left at 23 o'clock.
    const Case cases[] = {
        // A night across midnight.
        {22, 12, 23, 13}, {22, 12, 22, 14}, {22, 12, 0, 12}, {22, 12, 11, 1}, {22, 12, 12, 0}, {22, 12, 21, 0},
        // A night within one day.
        {1, 6, 3, 3}, {1, 6, 1, 5}, {1, 6, 5, 1}, {1, 6, 6, 0}, {1, 6, 0, 0}, {1, 6, 23, 0},
        // No night at all.
        {5, 5, 5, 0}, {5, 5, 4, 0},
        // Hours no clock shows: answered without overflow.
        {22, std::numeric_limits<int>::min(), 23, 17}, {std::numeric_limits<int>::min(), 12, 3, 9},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PushBase::HoursToNightEnd(c.hour, c.from, c.to), c.shift) << c.from << "-" << c.to << " at " << c.hour;
        EXPECT_EQ(PushBase::IsNightHour(c.hour, c.from, c.to), c.shift > 0);
    }
}

// The local wall clock stands at the given time (UTC + 2 h).
Testing::EngineHarness::Options LocalAt(int day, int hour, int minute) {
    Testing::EngineHarness::Options options;
    options.localOffsetHours = 2.0;
    // The harness starts from UTC, so 20:10 local time is passed as 18:10.
    options.utcStart = DateTime::FromCivil(2026, 6, day, hour, minute).value().AddHours(-2.0);
    return options;
}

class PushControllerTest : public ::testing::Test {
protected:
    // The start time comes in through the constructor because the engine member is built with it,
    // before any test body runs.
    explicit PushControllerTest(Testing::EngineHarness::Options options = LocalAt(15, 20, 10)) : engine(std::move(options)) {
        auto made = std::make_unique<Engine::DesktopNotificationCenter>();
        // Taken before the move: Notifications owns the center from here on, and the pointer
        // serves to inspect it.
        center = made.get();
        Engine::Notifications::Set(std::move(made));
    }
    // The extra frame lets the service start, so a test can send focus changes right after this.
    void StartService() {
        PushController::InitializeService();
        engine.Step();
    }
    // Writes the stored answer directly, so reminders are allowed without going through the
    // permission request.
    void Grant() { Engine::PlayerPrefs::SetInt("notifications", 1); }
    void LoseFocus() { engine.Runtime().SendApplicationFocus(false); }
    void GainFocus() { engine.Runtime().SendApplicationFocus(true); }
    std::vector<DateTime> FireTimes() const {
        std::vector<DateTime> times;
        for (const auto& s : center->Pending()) times.push_back(s.notification.fireTime);
        return times;
    }
    // The service starts a frame after 20:10; times are compared to the second.
    static DateTime Local(int day, int hour, int minute) { return DateTime::FromCivil(2026, 6, day, hour, minute).value(); }

    Testing::EngineHarness engine;
    // Destroyed in reverse order: the scripted source unregisters first, while the kit state and
    // the engine still exist.
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
    Engine::DesktopNotificationCenter* center = nullptr;
};

TEST_F(PushControllerTest, LosingFocusAtTenPastEightSchedulesTwentyRemindersOutOfTheNight) {
    // Nothing is fetched here, so the built-in values serve: first reminder after 5 h, later ones
    // 48 h apart, night from 22 to 12.
    Grant();
    StartService();
    LoseFocus();
    const auto pending = center->Pending();
    ASSERT_EQ(pending.size(), 20u);
    // 01:10 is at night: moved 11 h to 12:10; then every 48 h at 12:10.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(pending[i].id, i);
        EXPECT_EQ(pending[i].channelId, "OvPushNotificationsController");
        // Adding 48 h keeps the hour at 12:10, outside the night, so one shift at the start
        // settles the whole series. The second of tolerance covers the frame spent on starting.
        EXPECT_NEAR(pending[i].notification.fireTime.SecondsSince(Local(16, 12, 10).AddHours(48.0 * i)), 0.0, 1.0) << i;
    }
    EXPECT_EQ(pending[0].notification.text, "Don't miss your bonus!");
    EXPECT_EQ(pending[0].notification.title, Engine::Application::ProductName());
    EXPECT_EQ(pending[0].notification.smallIcon, "push48");
    EXPECT_EQ(pending[0].notification.largeIcon, "push192");
    const auto& channel = center->Channels().at("OvPushNotificationsController");
    EXPECT_EQ(channel.name, "OvPushChannel");
    EXPECT_EQ(channel.description, "Game notifications");
    EXPECT_EQ(channel.importance, 3);
}

TEST_F(PushControllerTest, FocusLostGainedAndLostAgainLeavesOneSeries) {
    Grant();
    StartService();
    LoseFocus();
    engine.StepSeconds(0.3);
    GainFocus();
    // Coming back withdraws the pending reminders. Without that the second loss of focus would add
    // to the old series, and 20 would not be the count.
    EXPECT_TRUE(center->Pending().empty());
    engine.StepSeconds(0.3);
    LoseFocus();
    EXPECT_EQ(center->Pending().size(), 20u);
}

TEST_F(PushControllerTest, RemoteTimingsAndANightWithinOneDay) {
    Grant();
    // First after 7 h, then every 24 h; the night runs from 1 to 6.
    remote.Fetch({{"notification_night_from", "1"},
                  {"notification_night_to", "6"},
                  {"notification_timeshow_first", "7"},
                  {"notification_timeshow", "24"},
                  {"notification_title", "Come back"},
                  {"notification_text", "Bonus"}});
    StartService();
    LoseFocus();
    const auto times = FireTimes();
    ASSERT_EQ(times.size(), 20u);
    // 20:10 + 7 h = 03:10, at night: to 06:10; then 06:10 every day (day time, not moved again).
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(times[i].SecondsSince(Local(16, 6, 10).AddHours(24.0 * i)), 0.0, 1.0) << i;
    EXPECT_EQ(center->Pending()[0].notification.title, "Come back");
}

TEST_F(PushControllerTest, ANightShiftCarriesOverToTheLaterReminders) {
    Grant();
    // 20:10 + 3 h = 23:10 (night to 12: +13 h); then 10 h on, 22:10, night again (+14 h): every
    // reminder lands at 12:10.
    remote.Fetch({{"notification_timeshow_first", "3"}, {"notification_timeshow", "10"}});
    StartService();
    LoseFocus();
    const auto times = FireTimes();
    // Guards the indexing below; the times are checked one by one because each builds on the one
    // before.
    ASSERT_GE(times.size(), 3u);
    EXPECT_NEAR(times[0].SecondsSince(Local(16, 12, 10)), 0.0, 1.0);
    EXPECT_NEAR(times[1].SecondsSince(Local(16, 22, 10).AddHours(14)), 0.0, 1.0);
    // The next delay counts from the shifted time, so 10 h of delay plus 14 h of shift puts
    // reminders 24 h apart.
    EXPECT_NEAR(times[2].SecondsSince(times[1].AddHours(24)), 0.0, 1.0);
}

TEST_F(PushControllerTest, RemoteNightHoursOutsideTheDayAreLoggedAndTheDefaultsServe) {
    Grant();
    StartService();
    // Each pair has at least one value outside 0 to 23; 24 is already out of range.
    const std::pair<const char*, const char*> nights[] = {
        {"22", "-2147483648"}, {"-2147483648", "12"}, {"24", "12"}, {"22", "-1"}, {"2147483647", "2147483647"},
    };
    for (const auto& [from, to] : nights) {
        remote.Fetch({{"notification_night_from", from}, {"notification_night_to", to}});
        // A new capture per round, so the message has to come from this pass and not from an
        // earlier pair.
        Testing::LogCapture log;
        // Cancels the series of the previous round; the count of 20 then belongs to the new pair
        // alone.
        GainFocus();
        LoseFocus();
        const auto times = FireTimes();
        ASSERT_EQ(times.size(), 20u) << from << "-" << to;
        // As with the default night (22 to 12): 01:10 moves to 12:10.
        EXPECT_NEAR(times[0].SecondsSince(Local(16, 12, 10)), 0.0, 1.0) << from << "-" << to;
        EXPECT_TRUE(log.Contains("not an hour of the day")) << from << "-" << to;
    }
}

TEST_F(PushControllerTest, HugeDelaysTurnRemindersOff) {
    Grant();
    struct Case {
        const char* first;
        const char* every;
        std::size_t scheduled;
    };
    StartService();
    // Only the first delay switches reminders off: 9999 there schedules none, 9998 still schedules
    // all 20, and 9999 as the repeat interval has no such effect.
    for (const Case c : {Case{"5", "9999", 20}, Case{"9999", "9999", 0}, Case{"9998", "9999", 20}}) {
        // The service is already running, so this also shows that the delays are read on each
        // pass, not once at the start.
        remote.Fetch({{"notification_timeshow_first", c.first}, {"notification_timeshow", c.every}});
        GainFocus();
        LoseFocus();
        EXPECT_EQ(center->Pending().size(), c.scheduled) << c.first << "/" << c.every;
    }
}

TEST_F(PushControllerTest, WithoutThePermissionLosingFocusOnlyCancels) {
    // No Grant here, and no remote fetch that would lead to the permission request.
    StartService();
    LoseFocus();
    EXPECT_TRUE(center->Pending().empty());
}

TEST_F(PushControllerTest, PermissionIsAskedOnceRemoteConfigArrivesAndTheAnswerIsKept) {
    center->permissionAnswer = Engine::PermissionStatus::Denied;
    StartService();
    engine.StepFrames(3);
    EXPECT_EQ(center->PermissionRequests(), 0) << "asked only after remote configuration";
    // An empty fetch is enough: what counts is that configuration arrived, not what it holds.
    remote.Fetch({});
    engine.StepFrames(3);
    EXPECT_EQ(center->PermissionRequests(), 1);
    // The refusal has a key of its own, which tells a player who refused from one not yet asked;
    // notifications reads 0 for both.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("notif_denied"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("notifications"), 0);

    // A later run does not ask again.
    PushControllerAndroid nextRun;
    nextRun.OnFirebase();
    engine.StepFrames(3);
    EXPECT_EQ(center->PermissionRequests(), 1);
}

TEST_F(PushControllerTest, AnAllowedPermissionIsStoredAndRemindersFollow) {
    // The center's answer is left at its default, which this test needs to be one that allows
    // notifications.
    StartService();
    remote.Fetch({});
    engine.StepFrames(3);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("notifications"), 1);
    LoseFocus();
    EXPECT_EQ(center->Pending().size(), 20u);
}

TEST_F(PushControllerTest, EveryPassStartsWithTheFirstReminderDelay) {
    Grant();
    StartService();
    LoseFocus();
    engine.StepSeconds(0.1);
    // Eighteen hours later the player comes back and leaves at 14:10: 19:10 is day time.
    engine.WallClock().Advance(18 * 3600.0);
    GainFocus();
    LoseFocus();
    const auto times = FireTimes();
    ASSERT_EQ(times.size(), 20u);
    // Measured from the present clock: a series that went on from the first visit would not give
    // exactly 5 h.
    EXPECT_NEAR(times[0].SecondsSince(Engine::Time::LocalNow()), 5 * 3600.0, 1.0);
}

}  // namespace
