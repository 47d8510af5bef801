/*
 * Checks a ping that runs on its own worker: the caller polls IsDone and reads Result once it is
 * true.
 */
#include "engine/net/PingOperation.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "PingExpectations.h"

namespace {

using Engine::PingOperation;
using namespace std::chrono_literals;

TEST(PingOperation, CompletesOnItsWorkerWhileTheCallerPolls) {
    PingOperation ping("127.0.0.1", 1000ms);
    // The deadline turns a ping that never completes into a failed assertion instead of a hanging
    // test.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    int polls = 0;
    while (!ping.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        ++polls;
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(ping.IsDone()) << "after " << polls << " polls";
    Testing::ExpectWellFormed(ping.Result());
    EXPECT_EQ(ping.Result().address, "127.0.0.1");
}

TEST(PingOperation, ReportsAFailureThroughTheSameResult) {
    PingOperation ping("no such host", 200ms);  // refused by its form, no name server asked
    while (!ping.IsDone()) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(ping.Result().success);
    Testing::ExpectWellFormed(ping.Result());
}

TEST(PingOperation, DestroyingOrReplacingARunningPingWaitsForItsWorker) {
    const auto start = std::chrono::steady_clock::now();
    {
        PingOperation first("203.0.113.1", 200ms);
        first = PingOperation("203.0.113.2", 200ms);
        PingOperation moved(std::move(first));
    }
    // The bound is 2.4 s: two timeouts of 200 ms, should the waits fall one after the other, plus
    // 2 s of slack.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms * 2 + 2s);
}

}  // namespace
