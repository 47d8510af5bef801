/*
 * Checks durations between timestamps, their comparison, and a stopwatch on the engine's wall
 * clock. The first test needs only a log capture; the stopwatch needs the engine harness, whose
 * clock is moved by hand so the elapsed times are exact.
 */
#include "kit/OvUtils/Time/TimeUtils.h"

#include <gtest/gtest.h>

#include "kit/OvUtils/Time/ElapsedTimeTracker.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using OvKit::DurationComparer;
using OvKit::TimeSpan;
using OvKit::TimeUtils;

TEST(TimeUtils, DurationSafeTable) {
    Testing::LogCapture log;
    EXPECT_EQ(TimeUtils::GetDurationSafe("2026-01-01T10:00:00Z", "2026-01-01T10:00:00Z"), TimeSpan(0));
    // Offsets are applied before subtracting: 12:30 at +02:00 is 10:30 UTC, 30 minutes after the
    // start.
    EXPECT_EQ(TimeUtils::GetDurationSafe("2026-01-01T10:00:00Z", "2026-01-01T12:30:00+02:00"), TimeSpan(30min));
    // An end before the start gives no value, while equal times give zero. The plain GetDuration
    // keeps the sign instead, as the -24 h below shows.
    EXPECT_EQ(TimeUtils::GetDurationSafe("2026-01-01T12:00:00Z", "2026-01-01T10:00:00Z"), std::nullopt);
    EXPECT_EQ(TimeUtils::GetDurationSafe("2026-01-01", "not a date"), std::nullopt);
    EXPECT_EQ(TimeUtils::GetDurationSafe("", "2026-01-01"), std::nullopt);
    EXPECT_TRUE(log.Contains("Error: One or both timestamps are null or empty."));
    EXPECT_EQ(TimeUtils::GetDuration("2026-01-02", "2026-01-01"), TimeSpan(-24h));
}

TEST(TimeUtils, CompareAndStopwatch) {
    EXPECT_EQ(DurationComparer::CompareDurations(TimeSpan(1s), TimeSpan(2s)), -1);
    EXPECT_EQ(DurationComparer::CompareDurations(TimeSpan(2s), TimeSpan(2s)), 0);
    EXPECT_EQ(DurationComparer::CompareDurations(TimeSpan(3s), TimeSpan(2s)), 1);
    Testing::EngineHarness engine;
    Testing::KitState kit;
    // Counts from its construction, without a call to Start; calling Start later sets the elapsed
    // time back to zero.
    OvKit::ElapsedTimeTracker tracker;
    engine.WallClock().Advance(90.0);
    EXPECT_EQ(tracker.GetElapsedTime(), TimeSpan(90s));
    tracker.Start();
    EXPECT_EQ(tracker.GetElapsedTime(), TimeSpan(0));
}

}  // namespace
