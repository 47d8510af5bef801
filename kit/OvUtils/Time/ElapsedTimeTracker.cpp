/*
 * Subtracts a stored UTC start from the current UTC time, so clock changes alter the result.
 */
#include "kit/OvUtils/Time/ElapsedTimeTracker.h"

#include "engine/time/Time.h"

namespace OvKit {

void ElapsedTimeTracker::Start() { start_ = Engine::Time::UtcNow(); }

TimeSpan ElapsedTimeTracker::GetElapsedTime() const { return TimeSpan(Engine::Time::UtcNow().ticks - start_.ticks); }

}  // namespace OvKit
