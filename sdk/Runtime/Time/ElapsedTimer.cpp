/*
 * Measures elapsed time by subtracting a stored UTC reading from the current one.
 */
#include "sdk/Runtime/Time/ElapsedTimer.h"

#include "engine/time/Time.h"

ElapsedTimer::ElapsedTimer() : startTime(Engine::Time::UtcNow()) {}

void ElapsedTimer::Start() { startTime = Engine::Time::UtcNow(); }

TimeUtils::TimeSpan ElapsedTimer::GetElapsedTime() const {
    // Negative if the clock was set back meanwhile.
    return TimeUtils::TimeSpan(Engine::Time::UtcNow().ticks - startTime.ticks);
}
