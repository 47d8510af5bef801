#pragma once

#include "engine/time/DateTime.h"
#include "sdk/Runtime/Time/TimeUtils.h"

// Wall-clock time since it was started (at construction, and again by Start), on the engine's
// UTC clock.
class ElapsedTimer {
public:
    ElapsedTimer();

    void Start();
    TimeUtils::TimeSpan GetElapsedTime() const;

private:
    Engine::DateTime startTime;
};
