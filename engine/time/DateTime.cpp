/*
 * Converts between a single tick count and calendar fields, text and Unix time. Parsing and
 * FromCivil check the fields, turn the date into a day number and add the time of day in ticks;
 * the field getters and ToIsoString go the other way by division and remainder. Arithmetic goes
 * through AddTicks, which clamps to the supported range, and AddSeconds first rounds to whole
 * ticks. The getters rely on ticks being non-negative, since division of negative values would
 * truncate towards zero.
 */
#include "engine/time/DateTime.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date, and back (after H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // very end of the shifted year. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and
    // doe 135080; 4 * 146097 + 135080 is 719468, so the day since 1970 is 0.
    y -= m <= 2;
    // Rounds towards minus infinity, so yoe stays in 0..399 even for a negative year.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before a month that is counted from March, where month lengths follow a regular
    // pattern: March gives 0, April (153 + 2) / 5 = 31, May (306 + 2) / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Rebases the day number to 0000-03-01, the start of an era in the shifted calendar.
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999, which still falls in year 399 rather than 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverse of the March-based month formula: day 306 gives (1530 + 2) / 153 = 10, which is
    // January, and the year then goes up by one to undo the shift.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly len digits at pos. It gives false when the text is too short, so callers can pass
// positions past the end.
bool ReadInt(std::string_view s, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > s.size()) return false;
    // from_chars alone would accept a leading minus sign or stop early at a non-digit; this makes
    // every character a digit.
    for (std::size_t i = pos; i < pos + len; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    return r.ec == std::errc{};
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t t, DateTimeKind k) {
    if (t < 0) t = 0;
    if (t > MaxTicks) t = MaxTicks;
    return {t, k};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind k) {
    return DateTime{UnixEpochTicks, k}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind k) {
    // The month is tested before the day because DaysInMonth uses it as a table index. A second of
    // 60 is refused, so leap seconds cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t t = days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond +
                           millisecond * TicksPerMillisecond;
    return DateTime{t, k};
}

// Walks the text with pos, which after each part stands on the first unread character. Whatever is
// left after the time must be exactly a zone, so trailing text makes the parse fail.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (s.size() < 10 || !ReadInt(s, 0, 4, y) || s[4] != '-' || !ReadInt(s, 5, 2, mo) || s[7] != '-' ||
        !ReadInt(s, 8, 2, d))
        return std::nullopt;
    std::size_t pos = 10;
    std::int64_t fracTicks = 0;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        if (!ReadInt(s, pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' || !ReadInt(s, pos + 4, 2, mi))
            return std::nullopt;
        // Skips the separator, two hour digits, the colon and two minute digits.
        pos += 6;
        if (pos < s.size() && s[pos] == ':') {
            if (!ReadInt(s, pos + 1, 2, sec)) return std::nullopt;
            pos += 3;
            if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
                ++pos;
                // The first fraction digit is worth 1,000,000 ticks and each next one a tenth of
                // that: ".25" gives 2,000,000 + 500,000. After seven digits the scale is 0, so
                // further digits are read but add nothing.
                std::int64_t scale = TicksPerSecond / 10;
                const std::size_t start = pos;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    fracTicks += (s[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
    }
    std::int64_t offsetSeconds = 0;
    DateTimeKind k = DateTimeKind::Unspecified;
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            k = DateTimeKind::Utc;
        } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
            int oh, om;
            if (!ReadInt(s, pos + 1, 2, oh) || !ReadInt(s, pos + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
            // The offset is how far the written time is ahead of UTC, so it is subtracted at the
            // end: 12:00+02:00 becomes 10:00 UTC.
            offsetSeconds = (oh * 3600LL + om * 60LL) * (s[pos] == '+' ? 1 : -1);
            k = DateTimeKind::Utc;
        } else {
            return std::nullopt;
        }
    }
    // Range checks on the date and time fields happen here. The fraction is added afterwards
    // because FromCivil takes just whole milliseconds.
    auto base = FromCivil(y, mo, d, h, mi, sec, 0, k);
    if (!base) return std::nullopt;
    return base->AddTicks(fracTicks - offsetSeconds * TicksPerSecond);
}

double DateTime::ToUnixSeconds() const { return static_cast<double>(ticks - UnixEpochTicks) / TicksPerSecond; }

std::int64_t DateTime::ToUnixSecondsWhole() const {
    const std::int64_t d = ticks - UnixEpochTicks;
    // Rounds down before 1970 too, where plain division would round towards zero: half a second
    // before the epoch gives -1, not 0.
    return d >= 0 ? d / TicksPerSecond : -((-d + TicksPerSecond - 1) / TicksPerSecond);
}

int DateTime::Year() const { int y, m, d; CivilFromDays(ticks / TicksPerDay, y, m, d); return y; }
int DateTime::Month() const { int y, m, d; CivilFromDays(ticks / TicksPerDay, y, m, d); return m; }
int DateTime::Day() const { int y, m, d; CivilFromDays(ticks / TicksPerDay, y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>((ticks % TicksPerDay) / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>((ticks % (3600 * TicksPerSecond)) / (60 * TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>((ticks % (60 * TicksPerSecond)) / TicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>((ticks % TicksPerSecond) / TicksPerMillisecond); }
// Day 0 must map to 1 because Sunday is 0.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / TicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday
int DateTime::DayOfYear() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return static_cast<int>(ticks / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t delta) const {
    // Compares against the remaining room instead of adding first, since the sum could overflow.
    if (delta > 0 && ticks > MaxTicks - delta) return {MaxTicks, kind};
    if (delta < 0 && ticks < -delta) return {0, kind};
    return {ticks + delta, kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounding to a whole tick keeps a product just below an integer from losing a tick in the
    // cast.
    const double delta = std::nearbyint(seconds * static_cast<double>(TicksPerSecond));
    // NaN leaves the value unchanged; it would pass both range tests below and reach the cast.
    if (std::isnan(delta)) return *this;
    // Converting a double outside the 64-bit range is undefined, so huge and infinite values
    // saturate before the cast.
    if (delta >= static_cast<double>(MaxTicks)) return {MaxTicks, kind};
    if (delta <= -static_cast<double>(MaxTicks)) return {0, kind};
    return AddTicks(static_cast<std::int64_t>(delta));
}

double DateTime::SecondsSince(DateTime other) const {
    return static_cast<double>(ticks - other.ticks) / TicksPerSecond;
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    // The fraction is padded to seven digits, so no tick is lost. The kind is not written, and
    // parsing the text gives Unspecified.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", y, m, d, Hour(), Minute(), Second(),
                       ticks % TicksPerSecond);
}

}  // namespace Engine
