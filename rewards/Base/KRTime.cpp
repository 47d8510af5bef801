/*
 * Forwards each reading to the engine clock and keeps no state of its own.
 */
#include "rewards/Base/KRTime.h"

#include "engine/time/Time.h"

namespace Kindral::Utils {

// Totals are returned as float, so they coarsen as the run grows: past 16384 s neighbouring values
// lie about 2 ms apart. Short intervals are better summed from deltas.
float KRTime::CurrentTime() { return static_cast<float>(Engine::Time::GameTime()); }
float KRTime::DeltaTime() { return Engine::Time::DeltaTime(); }
float KRTime::FixedDeltaTime() { return Engine::Time::FixedDeltaTime(); }
float KRTime::FixedTime() { return static_cast<float>(Engine::Time::FixedTime()); }
float KRTime::SmoothDeltaTime() { return Engine::Time::DeltaTime(); }
float KRTime::MaximumDeltaTime() {
    const Engine::TimeState* state = Engine::Time::State();
    // Without a time state the limit reads as 0, so check for that before dividing by it.
    return state ? state->maximumDeltaTime : 0.0f;
}
float KRTime::TimeScale() { return Engine::Time::TimeScale(); }
float KRTime::RealtimeSinceStartup() { return static_cast<float>(Engine::Time::RealTime()); }
float KRTime::UnscaledTime() { return static_cast<float>(Engine::Time::UnscaledTime()); }
float KRTime::UnscaledDeltaTime() { return Engine::Time::UnscaledDeltaTime(); }

}  // namespace Kindral::Utils
