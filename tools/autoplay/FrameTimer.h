#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace Engine {
class Runtime;
}  // namespace Engine

namespace Autoplay {

// The parts of one frame, in frame order, as the marks at the end of the runtime's system list
// divide it. Each part holds what ran since the previous mark.
enum class FramePhase {
    Begin,    // clocks, the main-thread queue, the systems' frame start (input, HTTP)
    Physics,  // the start pass (new components' Start) and the physics steps
    Fixed,    // FixedUpdate and the contact notices, over every fixed step
    Update,   // Update, routines, LateUpdate, tweens, animators, particles (and the start pass
              // in a frame without a fixed step)
    Draw,
    Flush,    // timed destroys, the destroy flush, a scene change, the systems' frame end
    Count
};
const char* PhaseName(FramePhase phase);

struct FrameRecord {
    long long frame = 0;  // counted from 1
    int turn = 0;
    int ballsInFlight = 0;
    int fixedSteps = 0;
    double milliseconds = 0.0;
    // The thread's own processor time in the frame: far below the frame's time, the thread waited
    // (for the disk, a lock, or a processor on a busy machine).
    double cpuMilliseconds = 0.0;
    // Times the thread gave up the processor in the frame: blocked (disk, lock, sleep), or taken
    // off it by the system for other work.
    long blockedSwitches = 0;
    long preemptedSwitches = 0;
    std::array<double, static_cast<std::size_t>(FramePhase::Count)> phaseMilliseconds{};
    // Inside the frame, the saves that wrote to the preference file.
    int saves = 0;
    double saveMilliseconds = 0.0;

    FramePhase SlowestPhase() const;
    // "update 3.10 ms of 4.02 ms (saves 0.20 ms in 1 save)"-like account of where the time went.
    std::string Describe() const;
};

// Steps the runtime one frame at a time and keeps, in real time, the slowest frame of the run
// with its parts. Its marks join the runtime's systems after the standard ones; it must not
// outlive the runtime.
class FrameTimer {
public:
    // ballsInFlight is asked after each frame, for the record.
    FrameTimer(Engine::Runtime& runtime, std::function<int()> ballsInFlight);

    void Step(float dt);
    void SetTurn(int turn) { turn_ = turn; }

    long long Frames() const { return frames_; }
    // The slowest frame from the first turn on; the frames before it (the scene's load and
    // start) are kept apart.
    const FrameRecord& Worst() const { return worst_; }
    const FrameRecord& WorstBeforeFirstTurn() const { return worstStartUp_; }
    // Frames from the first turn on longer than one 60 Hz frame (16.7 ms).
    int FramesOverBudget() const { return overBudget_; }

    // The marks' entry point: the end of a part.
    void Mark(FramePhase endedPart);
    void CountFixedStep() { ++current_.fixedSteps; }

private:
    using Clock = std::chrono::steady_clock;

    Engine::Runtime& runtime_;
    std::function<int()> ballsInFlight_;
    long long frames_ = 0;
    int turn_ = 0;
    Clock::time_point last_;
    FrameRecord current_;
    FrameRecord worst_;
    FrameRecord worstStartUp_;
    int overBudget_ = 0;
};

}  // namespace Autoplay
