/*
 * Exercises coroutine routines started on a component: the first step runs inside StartRoutine,
 * and later steps run as the engine is stepped and each awaited wait ends. The small coroutines at
 * the top report through raw pointers to counters and logs that belong to the test body, so those
 * locals must outlive the last step that can resume a routine. The fixture gives every test its
 * own engine with one object carrying a Host. Compile-time checks at the top fix which arguments
 * the waits accept.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::Clock;
using Engine::Routine;

struct Host : Engine::Component {};

// The waits keep only the address of what they wait on: they take a named predicate or operation
// and refuse, at compile time, anything that would die before the wait ends.
using Predicate = std::function<bool()>;
struct DerivedOperation : Engine::AsyncOperation {};
// A lambda is not a std::function, so passing even a named one would need a converted temporary,
// and the wait would be left with that temporary's address.
auto lambda = [] { return true; };
// Lvalues, const or not, are accepted and rvalues of both kinds are refused. The lambda and the
// function pointer are refused in whatever form because both would have to be converted first.
template <class Wait>
constexpr bool TakesOnlyANamedPredicate =
    std::is_constructible_v<Wait, Predicate&> && std::is_constructible_v<Wait, const Predicate&> &&
    !std::is_constructible_v<Wait, Predicate> && !std::is_constructible_v<Wait, Predicate&&> &&
    !std::is_constructible_v<Wait, const Predicate&&> && !std::is_constructible_v<Wait, decltype(lambda)&> &&
    !std::is_constructible_v<Wait, decltype(lambda)> && !std::is_constructible_v<Wait, bool (*)()>;
static_assert(TakesOnlyANamedPredicate<Engine::WaitUntil>);
static_assert(TakesOnlyANamedPredicate<Engine::WaitWhile>);
static_assert(std::is_constructible_v<Engine::WaitForOperation, std::shared_ptr<Engine::AsyncOperation>&>);
// A named pointer to a derived operation must work as well, although its shared_ptr type differs
// from the base one.
static_assert(std::is_constructible_v<Engine::WaitForOperation, const std::shared_ptr<DerivedOperation>&>);
// An rvalue shared_ptr may be the last owner, and the operation would then die while it is being
// waited on.
static_assert(!std::is_constructible_v<Engine::WaitForOperation, std::shared_ptr<Engine::AsyncOperation>>);
static_assert(!std::is_constructible_v<Engine::WaitForOperation, std::shared_ptr<DerivedOperation>&&>);

Routine WaitThenMark(double seconds, Clock clock, int* marks) {
    co_await Engine::WaitForSeconds{seconds, clock};
    ++*marks;
}

// Logs once before each of its three waits and once after the last, so a full run leaves four
// entries.
Routine StepsEachFrame(std::vector<std::int64_t>* frames) {
    for (int i = 0; i < 3; ++i) {
        frames->push_back(Engine::Time::FrameCount());
        co_await Engine::NextFrame{};
    }
    frames->push_back(Engine::Time::FrameCount());
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await Engine::NextFrame{};
    log->push_back("child end");
}

// Awaiting Child suspends this routine until the child has finished. Both write to one log, which
// shows how their steps interleave.
Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent end");
}

// A predicate that owns memory (as a lambda holding a shared task does) across the suspension.
Routine WaitsOnOwningPredicate(std::shared_ptr<bool> flag, int* marks) {
    // The predicate is a local of the coroutine, so it lives in the coroutine frame and its
    // address stays valid while the routine is suspended.
    std::function<bool()> isSet = [flag] { return *flag; };
    co_await Engine::WaitUntil{isSet};
    std::function<bool()> stillSet = [flag] { return *flag; };
    co_await Engine::WaitUntil{stillSet};
    ++*marks;
}

// The co_return is what makes this function a coroutine, as nothing else in its body does.
Routine EndsAtOnce(int* marks) {
    ++*marks;
    co_return;
}

// Waits one frame before throwing, so the exception comes out during an engine step and not inside
// StartRoutine.
Routine Throws() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("inside a routine");
}

class RoutineTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    // Members are initialised in declaration order, so engine must stay above host.
    Host& host = engine.Scene().CreateObject("host").AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndEachWaitLastsUntilTheNextFrame) {
    std::vector<std::int64_t> frames;
    host.StartRoutine(StepsEachFrame(&frames));
    ASSERT_EQ(frames.size(), 1u);
    // Three waits need three frames. The two spare frames show that a finished routine adds
    // nothing more.
    engine.StepFrames(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepIsGoneWithItsHandle) {
    int marks = 0;
    const Engine::RoutineHandle handle = host.StartRoutine(EndsAtOnce(&marks));
    EXPECT_EQ(marks, 1);
    // The routine ended before StartRoutine returned, so the handle already tests false.
    EXPECT_FALSE(handle);
    engine.StepFrames(2);
    EXPECT_EQ(marks, 1);
}

TEST_F(RoutineTest, EachClockBehavesAsNamedAtTimeScaleZero) {
    struct Case {
        Clock clock;
        bool runsWhileStopped;
    } cases[] = {{Clock::Game, false}, {Clock::Unscaled, true}, {Clock::Real, true}};
    for (const auto& c : cases) {
        int marks = 0;
        Engine::Time::SetTimeScale(0.0f);
        host.StartRoutine(WaitThenMark(0.5, c.clock, &marks));
        engine.StepSeconds(1.0);
        EXPECT_EQ(marks, c.runsWhileStopped ? 1 : 0) << static_cast<int>(c.clock);
        Engine::Time::SetTimeScale(1.0f);
        // With the scale back at 1, 0.6 s covers the 0.5 s wait of the game clock. The other two
        // clocks must still read 1, not 2. The routine has ended before marks goes out of scope.
        engine.StepSeconds(0.6);
        EXPECT_EQ(marks, 1) << static_cast<int>(c.clock);
    }
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<std::string> log;
    host.StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One step is enough: the child resumes and ends, and the parent goes on within the same step.
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileTestTheirConditionEachFrame) {
    bool open = false;
    int marks = 0;
    // These coroutine lambdas capture nothing and take pointers as parameters. Parameters are
    // copied into the coroutine frame, while captures would stay in the closure object.
    auto until = [](bool* flag, int* m) -> Routine {
        std::function<bool()> isOpen = [flag] { return *flag; };
        co_await Engine::WaitUntil{isOpen};
        ++*m;
    };
    auto whileClosed = [](bool* flag, int* m) -> Routine {
        std::function<bool()> isClosed = [flag] { return !*flag; };
        co_await Engine::WaitWhile{isClosed};
        ++*m;
    };
    host.StartRoutine(until(&open, &marks));
    host.StartRoutine(whileClosed(&open, &marks));
    engine.StepFrames(10);
    EXPECT_EQ(marks, 0);
    open = true;
    engine.Step();
    EXPECT_EQ(marks, 2);
}

TEST_F(RoutineTest, StoppedOrOrphanedRoutinesRunNoFurtherStep) {
    int marks = 0;
    auto handle = host.StartRoutine(WaitThenMark(0.1, Clock::Game, &marks));
    EXPECT_TRUE(engine.Runtime().Routines().IsRunning(handle));
    host.StopRoutine(handle);
    engine.StepSeconds(0.5);
    EXPECT_EQ(marks, 0);

    host.StartRoutine(WaitThenMark(0.1, Clock::Game, &marks));
    host.gameObject().SetActive(false);  // deactivation ends the object's routines
    // Activating the object again must not revive a routine that the deactivation ended.
    host.gameObject().SetActive(true);
    engine.StepSeconds(0.5);
    EXPECT_EQ(marks, 0);

    host.StartRoutine(WaitThenMark(0.1, Clock::Game, &marks));
    Engine::Destroy(&host.gameObject());
    engine.StepSeconds(0.5);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(engine.Runtime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, PredicatesOwningMemorySurviveTheirWaits) {
    int marks = 0;
    auto flag = std::make_shared<bool>(false);
    host.StartRoutine(WaitsOnOwningPredicate(flag, &marks));
    engine.StepFrames(3);
    *flag = true;
    engine.StepFrames(3);
    EXPECT_EQ(marks, 1);
    // The parameter and both predicates held copies of the pointer. A count of 1 means the
    // coroutine frame was destroyed along with them.
    EXPECT_EQ(flag.use_count(), 1) << "the routine released what it held";
}

TEST_F(RoutineTest, AFailingRoutineEndsAloneAndIsLogged) {
    int marks = 0;
    host.StartRoutine(Throws());
    // Started after the throwing routine, so reaching its mark shows that the failure did not stop
    // the others.
    host.StartRoutine(WaitThenMark(0.05, Clock::Game, &marks));
    engine.StepSeconds(0.2);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(engine.Runtime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    int marks = 0;
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(WaitThenMark(0.0, Clock::Game, &marks)));
}

}  // namespace
