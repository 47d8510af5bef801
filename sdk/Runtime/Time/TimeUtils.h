#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string_view>

// Durations between ISO 8601 date-times. A text without a time-zone designator counts as UTC.
class TimeUtils {
public:
    // 100-nanosecond ticks, the unit of Engine::DateTime.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // The time from fromTimestamp to toTimestamp (negative when from is later). Throws
    // std::invalid_argument when a text does not parse; for outside input use GetDurationSafe.
    static TimeSpan GetDuration(std::string_view fromTimestamp, std::string_view toTimestamp);

    // The same, or nothing when either text is empty (then "Error: One or both timestamps are
    // null or empty." goes to standard output), does not parse, or from is later than to.
    static std::optional<TimeSpan> GetDurationSafe(std::string_view fromTimestamp, std::string_view toTimestamp);
};
