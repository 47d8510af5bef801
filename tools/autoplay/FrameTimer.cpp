/*
 * Times each frame stepped through it and keeps the slowest ones, split into parts. The
 * constructor adds a system to the runtime whose callbacks call Mark, which charges the time since
 * the previous mark to the part that just ended. Step clears the current record, notes the running
 * counters, steps the runtime and turns the counters' growth into the frame's figures. The turn
 * set beforehand decides whether a slow frame competes with start-up (turn 0) or with play.
 */
#include "tools/autoplay/FrameTimer.h"

#include <algorithm>
#include <ctime>

#include <sys/resource.h>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSystem.h"
#include "engine/prefs/PreferenceStore.h"

namespace Autoplay {
namespace {

// Last in the system list: each phase reaches it after every other system's part of that phase.
class PhaseMarks final : public Engine::RuntimeSystem {
public:
    explicit PhaseMarks(FrameTimer& timer) : timer_(timer) {}
    void BeginFrame() override { timer_.Mark(FramePhase::Begin); }
    void PhysicsStep(float) override {
        timer_.CountFixedStep();
        timer_.Mark(FramePhase::Physics);
    }
    void AfterFixedUpdate() override { timer_.Mark(FramePhase::Fixed); }
    void LateFrame() override { timer_.Mark(FramePhase::Update); }
    void Render() override { timer_.Mark(FramePhase::Draw); }
    void EndFrame() override { timer_.Mark(FramePhase::Flush); }

private:
    FrameTimer& timer_;
};

double ThreadCpuMilliseconds() {
    timespec t{};
    // Counts the calling thread only and stands still while it sleeps, so both readings of a frame
    // must come from one thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Switches {
    long blocked = 0;
    long preempted = 0;
};

Switches ThreadSwitches() {
    rusage usage{};
    // Totals since the thread began: only the difference of two readings says anything about a
    // frame.
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

}  // namespace

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Begin: return "frame start (clocks, queue, input)";
        case FramePhase::Physics: return "physics (with the start pass)";
        case FramePhase::Fixed: return "fixed update and contact notices";
        case FramePhase::Update: return "update, routines, late update, tweens";
        case FramePhase::Draw: return "drawing";
        case FramePhase::Flush: return "destroy flush and scene change";
        case FramePhase::Count: break;
    }
    return "?";
}

FramePhase FrameRecord::SlowestPhase() const {
    // On a tie the earlier part wins, so a record without times names Begin.
    const auto slowest = std::max_element(phaseMilliseconds.begin(), phaseMilliseconds.end());
    return static_cast<FramePhase>(slowest - phaseMilliseconds.begin());
}

std::string FrameRecord::Describe() const {
    std::string parts;
    for (std::size_t i = 0; i < phaseMilliseconds.size(); ++i) {
        if (!parts.empty()) parts += ", ";
        parts += fmt::format("{} {:.2f}", PhaseName(static_cast<FramePhase>(i)), phaseMilliseconds[i]);
    }
    std::string text = fmt::format(
        "{:.2f} ms at frame {} (turn {}, {} balls in flight, {} fixed steps), {:.2f} ms of it on the processor; "
        "cause: {} {:.2f} ms",
        milliseconds, frame, turn, ballsInFlight, fixedSteps, cpuMilliseconds, PhaseName(SlowestPhase()),
        phaseMilliseconds[static_cast<std::size_t>(SlowestPhase())]);
    // A 20 ms frame with 8 ms of processor time counts as waiting, one with 12 ms does not.
    if (cpuMilliseconds < 0.5 * milliseconds) {
        if (blockedSwitches + preemptedSwitches == 0) {
            // The kernel never switched the thread out, yet the time passed: the processor itself
            // (a virtual one, on a busy host) did not run.
            text += ", mostly waiting, not working: the processor itself was held up (no switch of the thread)";
        } else {
            text += fmt::format(", mostly waiting, not working ({} times blocked, {} times taken off the processor)",
                                blockedSwitches, preemptedSwitches);
        }
    }
    if (saves > 0) text += fmt::format(", of the frame {:.2f} ms in {} preference saves", saveMilliseconds, saves);
    return text + "; parts (ms): " + parts;
}

FrameTimer::FrameTimer(Engine::Runtime& runtime, std::function<int()> ballsInFlight)
    : runtime_(runtime), ballsInFlight_(std::move(ballsInFlight)) {
    // The runtime owns the system, which refers back to this timer: the timer must stay at its
    // address while the runtime steps.
    runtime_.AddSystem(std::make_unique<PhaseMarks>(*this));
}

void FrameTimer::Mark(FramePhase endedPart) {
    const Clock::time_point now = Clock::now();
    // Added, not assigned, because a part can end several times in a frame: physics steps of 2 ms
    // and 3 ms make 5 ms.
    current_.phaseMilliseconds[static_cast<std::size_t>(endedPart)] +=
        std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
}

void FrameTimer::Step(float dt) {
    // A copy, so that saves made during the step cannot change the starting figures.
    const Engine::PreferenceStore::SaveTotals savesBefore = runtime_.Prefs().Totals();
    current_ = {};
    current_.frame = ++frames_;
    current_.turn = turn_;
    const Switches switchesBefore = ThreadSwitches();
    // Read just outside the wall clock's span, so a fully busy frame may show slightly more
    // processor time than real time.
    const double cpuStart = ThreadCpuMilliseconds();
    const Clock::time_point start = Clock::now();
    last_ = start;
    runtime_.Step(dt);
    // Whatever followed the last mark belongs to the frame's end.
    Mark(FramePhase::Flush);
    // The mark above has just set last_, so the total spans exactly what the parts share out.
    current_.milliseconds = std::chrono::duration<double, std::milli>(last_ - start).count();
    current_.cpuMilliseconds = ThreadCpuMilliseconds() - cpuStart;
    const Switches switchesAfter = ThreadSwitches();
    current_.blockedSwitches = switchesAfter.blocked - switchesBefore.blocked;
    current_.preemptedSwitches = switchesAfter.preempted - switchesBefore.preempted;
    const Engine::PreferenceStore::SaveTotals& savesAfter = runtime_.Prefs().Totals();
    current_.saves = static_cast<int>(savesAfter.saves - savesBefore.saves);
    current_.saveMilliseconds = (savesAfter.seconds - savesBefore.seconds) * 1000.0;
    FrameRecord& worst = turn_ > 0 ? worst_ : worstStartUp_;
    if (turn_ > 0) overBudget_ += current_.milliseconds > 1000.0 / 60.0;
    // Strictly longer, so the earlier of two equal frames stays. The balls are asked for only when
    // the record is replaced; without a callback they count as 0.
    if (current_.milliseconds > worst.milliseconds) {
        current_.ballsInFlight = ballsInFlight_ ? ballsInFlight_() : 0;
        worst = current_;
    }
}

}  // namespace Autoplay
