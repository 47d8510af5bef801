#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/PingResult.h"

namespace Engine {

// Network::Ping on a thread of its own, polled from the main thread:
//
//     PingOperation ping("203.0.113.7", std::chrono::seconds(2));
//     ... once a frame: if (ping.IsDone()) { use(ping.Result()); }
//
// Destroying or reassigning it before it is done waits for the worker: at most the time-out
// plus name resolution.
class PingOperation {
public:
    PingOperation(std::string host, std::chrono::milliseconds timeout);
    PingOperation(PingOperation&&) noexcept = default;
    PingOperation& operator=(PingOperation&& other) noexcept;
    PingOperation(const PingOperation&) = delete;
    PingOperation& operator=(const PingOperation&) = delete;
    ~PingOperation();

    bool IsDone() const;
    // Only once IsDone() has returned true.
    const PingResult& Result() const;

private:
    struct State {
        std::atomic<bool> done{false};  // written last, with release ordering
        PingResult result;
    };

    void Join();

    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace Engine
