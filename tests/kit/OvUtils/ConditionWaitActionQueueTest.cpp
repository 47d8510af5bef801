/*
 * Checks how queued actions are released once a gate condition turns true. The fixture's gate
 * counts its polls and returns the open flag, and Mark builds actions that append a name to ran,
 * so the tests can check both when the gate was asked and in what order actions ran. Most tests
 * queue while the gate is shut, set open, then step the engine so that the queue's routine polls
 * again.
 */
#include <gtest/gtest.h>

#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "engine/routines/RoutineRunner.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::ConditionWaitActionQueue;

class QueueTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    Testing::KitState kit;
    bool open = false;
    int polls = 0;
    std::vector<std::string> ran;
    // Captures this, so tests open or shut the gate through the fixture's flag even after the
    // queue has been given the function.
    std::function<bool()> gate = [this] {
        ++polls;
        return open;
    };
    std::function<void()> Mark(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

TEST_F(QueueTest, AnOpenGateRunsAtOnceAheadOfQueuedActions) {
    ConditionWaitActionQueue queue(gate);
    queue.InvokeOnReady(Mark("a"));
    queue.InvokeOnReady(Mark("b"));
    open = true;
    // The gate is tested during this call and found open, so "now" runs before the call returns;
    // "a" and "b" still wait for the routine's next poll.
    queue.InvokeOnReady(Mark("now"));
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "b"}));
    EXPECT_FALSE(queue.IsWaiting());
}

TEST_F(QueueTest, WithoutRetestingEveryActionQueuedRunsInOnePoll) {
    ConditionWaitActionQueue queue(gate);
    // The first action closes the gate; the others still run in this drain.
    queue.InvokeOnReady([this] {
        ran.push_back("a");
        open = false;
    });
    for (const char* n : {"b", "c"}) queue.InvokeOnReady(Mark(n));
    engine.StepFrames(3);
    EXPECT_TRUE(ran.empty());
    open = true;
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(open) << "the gate was closed by the first action";
    EXPECT_FALSE(queue.IsWaiting());
}

TEST_F(QueueTest, RetestingReleasesOneActionPerOpening) {
    ConditionWaitActionQueue queue(gate);
    // Changes the drain: the gate is tested again before each further action instead of once for
    // the whole batch.
    queue.CheckConditionEverytime();
    auto closesGate = [this](std::string name) {
        return [this, name] {
            ran.push_back(name);
            open = false;
        };
    };
    // Each action shuts the gate behind itself, so three actions need three openings and ran grows
    // by one per pass of the loop below.
    for (const char* n : {"a", "b", "c"}) queue.InvokeOnReady(closesGate(n));
    for (int opening = 0; opening < 3; ++opening) {
        engine.StepFrames(2);
        open = true;
        engine.Step();
        EXPECT_EQ(ran.size(), static_cast<std::size_t>(opening + 1));
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(queue.IsWaiting());
}

TEST_F(QueueTest, TimedQueuePollsEveryDelayOfGameTimeAndOnlyAtOnceWhileStopped) {
    ConditionWaitActionQueue queue(gate, 5.0f);
    Engine::Time::SetTimeScale(0.0f);
    queue.InvokeOnReady(Mark("a"));
    const int afterStart = polls;  // the InvokeOnReady test and the routine's first test
    engine.StepSeconds(20.0);
    EXPECT_EQ(polls, afterStart);
    Engine::Time::SetTimeScale(1.0f);
    // At one poll per 5 s, 10.05 s holds two polls, at 5 and 10; the extra 0.05 s keeps frame
    // rounding from missing the second.
    engine.StepSeconds(10.05);
    EXPECT_EQ(polls, afterStart + 2);
    open = true;
    engine.StepSeconds(5.05);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(QueueTest, OnePollingRoutineHoweverManyActionsWait) {
    ConditionWaitActionQueue queue(gate);
    for (int i = 0; i < 10; ++i) queue.InvokeOnReady(Mark("x"));
    // Ten waiting actions share one routine; starting one per action would give a count of 10.
    EXPECT_EQ(engine.Runtime().Routines().Count(), 1u);
    engine.Step();
    EXPECT_EQ(queue.QueuedCount(), 10u);
}

TEST_F(QueueTest, AFailingQueuedActionIsDroppedAndTheRestRun) {
    ConditionWaitActionQueue queue(gate);
    // The exception must not escape the drain, or "after" would never run and the queue would stay
    // waiting.
    queue.InvokeOnReady([] { throw std::runtime_error("bad action"); });
    queue.InvokeOnReady(Mark("after"));
    open = true;
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_FALSE(queue.IsWaiting());
}

}  // namespace
