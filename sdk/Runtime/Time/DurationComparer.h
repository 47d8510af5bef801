#pragma once

#include "sdk/Runtime/Time/TimeUtils.h"

class DurationComparer {
public:
    // -1, 0 or 1 as duration1 is shorter than, equal to or longer than duration2.
    static int CompareDurations(TimeUtils::TimeSpan duration1, TimeUtils::TimeSpan duration2) {
        return duration1 < duration2 ? -1 : (duration1 > duration2 ? 1 : 0);
    }
};
