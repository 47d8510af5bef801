#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace Engine {

class IRealClock;
class IWallClock;

// What the frame loop keeps about time; owned by the runtime.
struct TimeState {
    double gameTime = 0.0;      // seconds of game time; stands still at time scale 0
    double unscaledTime = 0.0;  // seconds of frame time, regardless of the time scale
    double fixedTime = 0.0;     // game time of the last fixed step
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the game clock takes, before scaling
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    double realStart = 0.0;
    IRealClock* realClock = nullptr;
    IWallClock* wallClock = nullptr;
};

// The clocks of the running engine. Inside FixedUpdate, DeltaTime is the fixed step.
class Time {
public:
    static double GameTime();
    static float DeltaTime();
    static double UnscaledTime();
    static float UnscaledDeltaTime();
    // Seconds since start-up on the real clock.
    static double RealTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double FixedTime();
    static bool InFixedStep();
    static DateTime UtcNow();
    static DateTime LocalNow();

    // The runtime binds its state here; nullptr unbinds (every clock then reads 0).
    static void Bind(TimeState* state);
    static TimeState* State();
};

}  // namespace Engine
