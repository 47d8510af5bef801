#pragma once

#include "engine/time/DateTime.h"
#include "kit/OvUtils/Time/TimeSpan.h"

namespace OvKit {

// A stopwatch on the UTC wall clock; started when made.
class ElapsedTimeTracker {
public:
    ElapsedTimeTracker() { Start(); }
    void Start();
    TimeSpan GetElapsedTime() const;

private:
    Engine::DateTime start_;
};

}  // namespace OvKit
