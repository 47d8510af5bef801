/*
 * Turns two timestamp texts into a signed tick difference; the safe variant wraps the plain one
 * and rejects negative results.
 */
#include "kit/OvUtils/Time/TimeUtils.h"

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace OvKit {

std::optional<TimeSpan> TimeUtils::GetDuration(const std::string& fromTimestamp, const std::string& toTimestamp) {
    const auto from = Engine::DateTime::ParseIso8601(fromTimestamp);
    const auto to = Engine::DateTime::ParseIso8601(toTimestamp);
    if (!from || !to) return std::nullopt;
    // From 10:00+02:00 to 09:00Z is one hour, since the first is 08:00Z.
    return TimeSpan(to->ticks - from->ticks);
}

std::optional<TimeSpan> TimeUtils::GetDurationSafe(const std::string& fromTimestamp, const std::string& toTimestamp) {
    if (fromTimestamp.empty() || toTimestamp.empty()) {
        Engine::Log::Info("Error: One or both timestamps are null or empty.");
        return std::nullopt;
    }
    const auto duration = GetDuration(fromTimestamp, toTimestamp);
    // Equal timestamps pass as a zero duration; only a negative one is dropped.
    if (!duration || duration->count() < 0) return std::nullopt;
    return duration;
}

}  // namespace OvKit
