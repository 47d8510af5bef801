/*
 * Parses two ISO 8601 texts into engine date-times and subtracts their ticks, with one variant
 * that throws and one that returns nothing on bad input.
 */
#include "sdk/Runtime/Time/TimeUtils.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/time/DateTime.h"

namespace {

std::optional<Engine::DateTime> Parse(std::string_view text) { return Engine::DateTime::ParseIso8601(text); }

}  // namespace

TimeUtils::TimeSpan TimeUtils::GetDuration(std::string_view fromTimestamp, std::string_view toTimestamp) {
    // Checked before the second text is parsed, so when both are bad the exception quotes
    // fromTimestamp.
    const auto from = Parse(fromTimestamp);
    if (!from) throw std::invalid_argument("Not an ISO 8601 date-time: " + std::string(fromTimestamp));
    const auto to = Parse(toTimestamp);
    if (!to) throw std::invalid_argument("Not an ISO 8601 date-time: " + std::string(toTimestamp));
    return TimeSpan(to->ticks - from->ticks);
}

std::optional<TimeUtils::TimeSpan> TimeUtils::GetDurationSafe(std::string_view fromTimestamp,
                                                              std::string_view toTimestamp) {
    // Tested before parsing, so only empty input prints the message; text that does not parse
    // returns nothing silently.
    if (fromTimestamp.empty() || toTimestamp.empty()) {
        std::puts("Error: One or both timestamps are null or empty.");
        return std::nullopt;
    }
    const auto from = Parse(fromTimestamp);
    const auto to = Parse(toTimestamp);
    // Equal times pass and give a zero span; one second apart gives 10,000,000 ticks.
    if (!from || !to || from->ticks > to->ticks) return std::nullopt;
    return TimeSpan(to->ticks - from->ticks);
}
