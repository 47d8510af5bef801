#pragma once

#include <optional>
#include <string>

#include "kit/OvUtils/Time/TimeSpan.h"

namespace OvKit {

class TimeUtils {
public:
    // to - from, both ISO 8601 date-times (a zone offset is applied); empty when either does not parse.
    static std::optional<TimeSpan> GetDuration(const std::string& fromTimestamp, const std::string& toTimestamp);
    // Also empty when either text is empty (said in the log) or when from is later than to.
    static std::optional<TimeSpan> GetDurationSafe(const std::string& fromTimestamp, const std::string& toTimestamp);
};

class DurationComparer {
public:
    // -1, 0 or 1 as a is shorter than, equal to or longer than b.
    static int CompareDurations(TimeSpan a, TimeSpan b) { return a < b ? -1 : (a > b ? 1 : 0); }
};

}  // namespace OvKit
