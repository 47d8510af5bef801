/*
 * Tests the counters kept for an ad unit's events: a total, a daily count, a short-time count and
 * a count for the current run. The first three are stored in the preferences under keys made from
 * the unit and the event, and a new counter picks them up. Resets are decided when a counter is
 * built and, for the daily count, when the application pauses. So most reset tests write stored
 * values and set the clock first, then build the counter or send a pause.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/DateTime.h"
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;
using OvKit::AdNetworks::AdsCounter;
using OvKit::AdNetworks::AdsUtils;

// Dereferences the result without a check, so the arguments must form a real date. 2026 is not a
// leap year: 15 June is day 166 and 16 June day 167.
DateTime At(int month, int day, int hour, int minute, int second = 0) {
    return *DateTime::FromCivil(2026, month, day, hour, minute, second);
}

class AdsCounterTest : public ::testing::Test {
protected:
    void SetClock(DateTime utc) { engine.WallClock().Set(utc); }
    // The day of the last daily reset, as an earlier run left it.
    void StoreResetDay(const std::string& key, int dayOfYear) {
        // The cached store puts "__" in front of its keys, so the day for "c__u_show" ends up in
        // the preferences as "__c__u_showd_id", the name the tests below read.
        OvKit::PlayerPrefsManagerCached::SetInt(key + "d_id", dayOfYear);
    }
    // Raises the kit's pause event directly, without going through the engine, so the counters'
    // own handlers can be tested apart from other pause work.
    void Pause() { OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(true); }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
};

TEST_F(AdsCounterTest, AddCountsEveryWayUnderTheUnitsKeys) {
    AdsCounter counter("unit-1", "show");
    counter.Add();
    counter.Add();
    EXPECT_EQ(counter.key, "c__unit-1_show");
    EXPECT_EQ(counter.keyDaylyCounterLastResetDay, "c__unit-1_showd_id");
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("c__unit-1_show", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("c__unit-1_show_d", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("c__unit-1_show_st", -1), 2);
    EXPECT_EQ(counter.ValueSession, 2);
    EXPECT_EQ(counter.ValueCounterForRestrictions(), 2);
}

TEST_F(AdsCounterTest, SavedCountsCarryOverToTheNextRunButTheRunCountStartsAtZero) {
    {
        AdsCounter counter("unit-1", "click");
        counter.Add();
    }
    AdsCounter next("unit-1", "click");
    EXPECT_EQ(next.ValueSession, 0);
    EXPECT_EQ(next.ValueTotal.Value(), 1);
    EXPECT_EQ(next.ValueDaily.Value(), 1);
    EXPECT_EQ(next.ValueShortTime.Value(), 1);
}

TEST_F(AdsCounterTest, CountsAreWrittenWithoutAFlush) {
    AdsCounter counter("unit-1", "rew");
    // Empties the list of pending changes first, so whatever is pending afterwards comes from Add.
    engine.Runtime().Prefs().Save();
    counter.Add();
    EXPECT_GT(engine.Runtime().Prefs().PendingChanges(), 0u);
}

// Hours from 24 upwards wrap round the day (26 gives 2, 49 gives 1), but negative ones become 0
// and do not wrap: -5 gives 0, not 19.
TEST_F(AdsCounterTest, ResetHourIsMadeAValidHour) {
    struct Case {
        int remote;
        int hour;
    } cases[] = {{-1, 0}, {-5, 0}, {0, 0}, {7, 7}, {23, 23}, {24, 0}, {26, 2}, {49, 1}};
    for (const auto& c : cases) EXPECT_EQ(AdsCounter::ResetHourOf(c.remote), c.hour) << c.remote;
}

// The days are compared for being different, not for being later; otherwise day 1 after day 365
// would never reset.
TEST_F(AdsCounterTest, DailyRuleNeedsANewDayAndTheResetHour) {
    struct Case {
        int daySet, dayNow, hourReset, hourNow;
        bool reset;
    } cases[] = {
        {100, 100, 0, 12, false},  // same day
        {99, 100, 0, 0, true},     // new day at midnight
        {99, 100, 2, 1, false},    // new day, before the reset hour
        {99, 100, 2, 2, true},     // new day, at the reset hour
        {365, 1, 0, 0, true},      // new year
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdsCounter::CheckResetCounters(c.daySet, c.dayNow, c.hourReset, c.hourNow), c.reset)
            << c.daySet << " " << c.dayNow << " " << c.hourReset << " " << c.hourNow;
}

// The stored reset day is the day before, so the hour alone decides. At 01:59 the new counter
// keeps its 4; at 02:00 the pause clears the daily count, while the total keeps the 5 that Add
// made of it.
TEST_F(AdsCounterTest, ResetHourTwentySixResetsTheDailyCountAtTwo) {
    remote.Fetch({{"adShowCounterResetHour", "26"}});
    const DateTime beforeTwo = At(6, 16, 1, 59);
    StoreResetDay("c__u_show", beforeTwo.DayOfYear() - 1);
    PlayerPrefs::SetInt("c__u_show", 4);
    PlayerPrefs::SetInt("c__u_show_d", 4);
    SetClock(beforeTwo);
    AdsCounter counter("u", "show");
    EXPECT_EQ(counter.ValueDaily.Value(), 4) << "01:59 on a new day is before the reset hour";

    SetClock(At(6, 16, 2, 0));
    // Saves before Add, so that Add leaves a change pending and the zero at the end can only come
    // from a flush during the reset.
    engine.Runtime().Prefs().Save();
    counter.Add();
    Pause();
    EXPECT_EQ(counter.ValueDaily.Value(), 0);
    EXPECT_EQ(counter.ValueTotal.Value(), 5) << "the total never resets";
    EXPECT_EQ(PlayerPrefs::GetInt("__c__u_showd_id", -1), beforeTwo.DayOfYear());
    EXPECT_EQ(engine.Runtime().Prefs().PendingChanges(), 0u) << "a daily reset flushes the store";
}

// With the reset hour at 0, a reset at 23:30 stores day 166. Forty minutes later it is day 167,
// which counts as a new day, so the count is cleared again. The third check adds one more event
// and pauses on the same day, where the count has to stay.
TEST_F(AdsCounterTest, ResetLateAtNightStoresTodayAndResetsOnceMoreAfterMidnight) {
    const DateTime lateEvening = At(6, 15, 23, 30);
    StoreResetDay("c__u_show", lateEvening.DayOfYear() - 1);
    PlayerPrefs::SetInt("c__u_show_d", 3);
    SetClock(lateEvening);
    AdsCounter counter("u", "show");
    EXPECT_EQ(counter.ValueDaily.Value(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("__c__u_showd_id", -1), lateEvening.DayOfYear());

    counter.Add();
    SetClock(At(6, 16, 0, 10));
    Pause();
    EXPECT_EQ(counter.ValueDaily.Value(), 0);
    counter.Add();
    Pause();
    EXPECT_EQ(counter.ValueDaily.Value(), 1) << "one reset per day";
}

// The stored day equals the UTC day, 166, so a rule based on UTC would see no new day. Local time
// is 01:00 on day 167, which causes the reset and is the day that gets stored.
TEST_F(AdsCounterTest, DailyResetUsesTheLocalDay) {
    // 22:00 UTC is already the next day at UTC+3.
    engine.WallClock().SetLocalOffsetHours(3.0);
    const DateTime utc = At(6, 15, 22, 0);
    StoreResetDay("c__u_show", utc.DayOfYear());
    PlayerPrefs::SetInt("c__u_show_d", 2);
    SetClock(utc);
    AdsCounter counter("u", "show");
    EXPECT_EQ(counter.ValueDaily.Value(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("__c__u_showd_id", -1), utc.DayOfYear() + 1);
}

// A missing reset day must not be taken for an old one: the saved count of 2 survives, and
// building the counter does not yet write the day to the preferences.
TEST_F(AdsCounterTest, NeverResetCounterTakesTodayAndWaitsForALaterDay) {
    PlayerPrefs::SetInt("c__u_show_d", 2);
    AdsCounter counter("u", "show");
    EXPECT_EQ(counter.ValueDaily.Value(), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("__c__u_showd_id"));
}

// The short-time count resets when the counter finds the user away for at least
// "adShowTimeReset" minutes (default 3) since the last session end; minutes are rounded to the
// nearest, halves to even.
TEST_F(AdsCounterTest, ShortTimeCountResetsAfterTheRemoteMinutesAway) {
    // With the default of 3, 150 s is exactly 2.5 min and rounds to the even 2, so it stays below
    // the limit, while 151 s rounds to 3 and resets. With 10, 569 s is 9.48 min and rounds to 9. A
    // limit of 0 is met at once, and a negative time away meets no limit of the default.
    struct Case {
        const char* remoteMinutes;  // nullptr: the code default
        double secondsAway;
        bool reset;
    } cases[] = {
        {nullptr, 149, false},  // 2.48 min
        {nullptr, 150, false},  // 2.5 rounds to 2
        {nullptr, 151, true},   // 2.52 rounds to 3
        {nullptr, -600, false}, // clock set back
        {"10", 569, false},
        {"10", 600, true},
        {"0", 0, true},
    };
    for (const auto& c : cases) {
        Testing::KitState::Reset();  // the remote minutes are read once per process
        // Clears the previous row's counts and session end, which are kept in the preferences and
        // would survive the reset of the kit's state.
        PlayerPrefs::DeleteAll();
        Testing::ScriptedRemoteSource caseRemote;
        if (c.remoteMinutes) caseRemote.Fetch({{"adShowTimeReset", c.remoteMinutes}});
        else caseRemote.Fetch({});
        // The session end is stamped with the clock's current time, so the clock is set to the
        // start before it and moved on by the row's seconds after it.
        const DateTime start = At(6, 15, 12, 0);
        SetClock(start);
        AdsUtils::OnSessionEnd();
        SetClock(start.AddSeconds(c.secondsAway));
        PlayerPrefs::SetInt("c__u_show_st", 7);
        AdsCounter counter("u", "show");
        EXPECT_EQ(counter.ValueShortTime.Value(), c.reset ? 0 : 7) << c.secondsAway << " s away";
        EXPECT_EQ(counter.ValueDaily.Value(), 0) << "the daily count is kept apart";
    }
}

// An hour has passed, but the session end is stored anew just before the pause, so the time away
// measured from it is zero minutes and the count of 1 stays.
TEST_F(AdsCounterTest, PauseAfterTheSessionEndIsStoredDoesNotResetTheShortTimeCount) {
    AdsCounter counter("u", "show");
    counter.Add();
    engine.WallClock().Advance(3600.0);
    AdsUtils::OnSessionEnd();  // the facade's pause hook runs before the counters'
    Pause();
    EXPECT_EQ(counter.ValueShortTime.Value(), 1);
}

// The count of listeners is compared with the one taken while the counter lived, because other
// objects may listen too. The last pause would call into a destroyed object if its handler were
// still registered.
TEST_F(AdsCounterTest, DisposedCounterNoLongerHearsPauses) {
    auto counter = std::make_unique<AdsCounter>("u", "show");
    const auto listeners = OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Count();
    counter.reset();
    EXPECT_EQ(OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Count(), listeners - 1);
    Pause();
}

}  // namespace
