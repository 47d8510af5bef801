/*
 * Pins DateTime to known tick counts, to the ISO 8601 forms it accepts and to its calendar
 * arithmetic. Ticks are units of 100 ns counted from 1 January of year 1, so one second is
 * 10,000,000 ticks. Invalid dates and texts come back as an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"

namespace {

using Engine::DateTime;

TEST(DateTime, TicksMatchTheStoredFormat) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621355968000000000},
        {2000, 2, 29, 12, 30, 15, 630874242150000000},
        {2026, 12, 27, 0, 0, 0, 639339264000000000},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000},
    };
    for (const auto& c : cases) {
        auto dt = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // Stops here on an empty result, since the lines below dereference it.
        ASSERT_TRUE(dt);
        EXPECT_EQ(dt->ticks, c.ticks) << c.y;
        EXPECT_EQ(dt->Year(), c.y);
        EXPECT_EQ(dt->Month(), c.mo);
        EXPECT_EQ(dt->Day(), c.d);
        EXPECT_EQ(dt->Hour(), c.h);
        EXPECT_EQ(dt->Minute(), c.mi);
        EXPECT_EQ(dt->Second(), c.s);
    }
    // 2023 is not a leap year, so it has no 29 February, while the table above accepts that day in
    // 2000.
    EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromCivil(2024, 13, 1));
}

// 01:02:03 is 3600 + 120 + 3 = 3723 seconds, and the fraction .5 adds 5,000,000 ticks.
// 02:02:03+01:00 is the same instant as 01:02:03Z, so the offset is subtracted.
TEST(DateTime, ParsesIso8601AndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t ticks;
    } cases[] = {
        {"2026-12-27", true, 639339264000000000},
        {"2026-12-27T01:02:03Z", true, 639339264000000000 + 3723LL * 10000000},
        {"2026-12-27T01:02:03.5", true, 639339264000000000 + 3723LL * 10000000 + 5000000},
        {"2026-12-27T02:02:03+01:00", true, 639339264000000000 + 3723LL * 10000000},
        {"2026-13-27", false, 0},
        {"2026-12-27T25:00", false, 0},
        {"yesterday", false, 0},
        {"2026-12-27T01:02:03junk", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        auto dt = DateTime::ParseIso8601(c.text);
        EXPECT_EQ(dt.has_value(), c.ok) << c.text;
        if (dt && c.ok) {
            EXPECT_EQ(dt->ticks, c.ticks) << c.text;
        }
    }
}

TEST(DateTime, ArithmeticSaturatesAndWeekdaysAreRight) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-10).ticks, 0);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).ticks, DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 27)->DayOfWeek(), 0);  // a Sunday
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1)->DayOfWeek(), 4);    // a Thursday
    // The half second is dropped.
    EXPECT_EQ(DateTime::FromUnixSeconds(1.5).ToUnixSecondsWhole(), 1);
    // 31 + 28 + 1 = 60, with days counted from 1.
    EXPECT_EQ(DateTime::FromCivil(2026, 3, 1)->DayOfYear(), 60);
}

}  // namespace
