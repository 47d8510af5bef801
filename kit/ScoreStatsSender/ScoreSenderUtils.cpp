/*
 * Merges ordered key-value lists and converts between UTC date-times and Unix seconds by tick
 * arithmetic, keeping no state.
 */
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"

#include <algorithm>

namespace OvKit {

void ScoreSenderUtils::Add(Dictionary& d, const Dictionary& add) {
    for (const auto& entry : add) {
        // The search runs afresh for each entry, so a key repeated within add ends with its last
        // value.
        auto it = std::find_if(d.begin(), d.end(), [&](const auto& e) { return e.first == entry.first; });
        if (it != d.end())
            it->second = entry.second;
        else
            d.push_back(entry);
    }
}

// Half a second before the epoch gives 0, not -1.
std::int64_t ScoreSenderUtils::DatetimeToTimestamp(Engine::DateTime utc) {
    // Integer division truncates toward zero, before the epoch too.
    return (utc.ticks - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
}

Engine::DateTime ScoreSenderUtils::TimestampToDatetime(std::int64_t seconds) {
    // Kept within the calendar's range, so the tick count cannot overflow.
    constexpr std::int64_t earliest = -Engine::DateTime::UnixEpochTicks / Engine::DateTime::TicksPerSecond;
    constexpr std::int64_t latest =
        (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    // Out-of-range input saturates at the calendar's first or last whole second; clamping after
    // the multiplication would be too late.
    seconds = std::clamp(seconds, earliest, latest);
    return Engine::DateTime::FromTicks(Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::Utc)
        .AddTicks(seconds * Engine::DateTime::TicksPerSecond);
}

}  // namespace OvKit
