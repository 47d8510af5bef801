/*
 * Implements the real clock on the steady clock and the wall clock on the system clock, so setting
 * the machine's date moves dates but not real-time waits. Local time is derived from the UTC
 * reading.
 */
#include "engine/time/Clocks.h"

#include <chrono>
#include <ctime>

namespace Engine {

double SystemRealClock::Seconds() {
    using namespace std::chrono;
    // The steady clock's starting point is arbitrary, so just differences between two readings
    // mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemWallClock::UtcNow() {
    using namespace std::chrono;
    // One microsecond is ten 100-nanosecond ticks, hence the factor below.
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::FromTicks(DateTime::UnixEpochTicks + sinceEpoch * 10, DateTimeKind::Utc);
}

DateTime SystemWallClock::LocalNow() {
    const DateTime utc = UtcNow();
    const std::time_t now = static_cast<std::time_t>(utc.ToUnixSecondsWhole());
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is the one in force at this instant, daylight saving included: at UTC+2 tm_gmtoff
    // is 7200, which moves the ticks two hours ahead. The fraction of a second is kept because the
    // shift is applied to the full UTC value.
    return DateTime::FromTicks(utc.AddSeconds(static_cast<double>(local.tm_gmtoff)).ticks, DateTimeKind::Local);
}

}  // namespace Engine
