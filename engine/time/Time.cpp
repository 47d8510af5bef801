/*
 * Gives static access to whichever time state is bound, reading it afresh on each call. With none
 * bound, counters and times read 0, while the time scale reads 1, the fixed step 0.02 and the
 * dates come from the system clock. Setters then do nothing.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Clocks.h"

namespace Engine {
namespace {
// Not owned: the state must outlive its binding, so unbind before destroying it.
TimeState* current = nullptr;
}

void Time::Bind(TimeState* state) { current = state; }
TimeState* Time::State() { return current; }

double Time::GameTime() { return current ? current->gameTime : 0.0; }
float Time::DeltaTime() {
    if (!current) return 0.0f;
    // Lets the same movement code work in both FixedUpdate and Update.
    return current->inFixedStep ? current->fixedDeltaTime : current->deltaTime;
}
double Time::UnscaledTime() { return current ? current->unscaledTime : 0.0; }
float Time::UnscaledDeltaTime() { return current ? current->unscaledDeltaTime : 0.0f; }
double Time::RealTime() {
    if (!current || !current->realClock) return 0.0;
    return current->realClock->Seconds() - current->realStart;
}
float Time::TimeScale() { return current ? current->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
    // Negative values become 0, and so does NaN, because max returns its first argument when the
    // comparison is false.
    if (current) current->timeScale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() { return current ? current->frameCount : 0; }
float Time::FixedDeltaTime() { return current ? current->fixedDeltaTime : 0.02f; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored and the previous step stays.
    if (current && seconds > 0.0f) current->fixedDeltaTime = seconds;
}
double Time::FixedTime() { return current ? current->fixedTime : 0.0; }
bool Time::InFixedStep() { return current && current->inFixedStep; }

DateTime Time::UtcNow() {
    // An injected clock takes precedence; a bound state without one still gets the system date.
    if (current && current->wallClock) return current->wallClock->UtcNow();
    return SystemWallClock{}.UtcNow();
}
DateTime Time::LocalNow() {
    if (current && current->wallClock) return current->wallClock->LocalNow();
    return SystemWallClock{}.LocalNow();
}

}  // namespace Engine
