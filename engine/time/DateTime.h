#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date-time counted in 100-nanosecond ticks since 0001-01-01 00:00:00, the format in
// which date-times are stored as text. The kind only says what the value was taken from; stored
// values come back Unspecified.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return {0, DateTimeKind::Unspecified}; }
    static constexpr DateTime MaxValue() { return {MaxTicks, DateTimeKind::Unspecified}; }
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    // Month 1..12, day 1..31; out-of-range fields give an empty optional.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fff]]" with an optional "Z" or "+HH:MM"/"-HH:MM"
    // (an offset is applied and gives a UTC value). Anything else gives an empty optional.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    double ToUnixSeconds() const;
    std::int64_t ToUnixSecondsWhole() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return {ticks - ticks % TicksPerDay, kind}; }
    double TimeOfDayHours() const { return static_cast<double>(ticks % TicksPerDay) / (3600.0 * TicksPerSecond); }

    // Saturating at MinValue and MaxValue.
    DateTime AddTicks(std::int64_t delta) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // this - other, in seconds.
    double SecondsSince(DateTime other) const;

    // "YYYY-MM-DDTHH:MM:SS.fffffff".
    std::string ToIsoString() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

}  // namespace Engine
