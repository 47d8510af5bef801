/*
 * Runs one blocking Network::Ping on a worker thread and hands the outcome back through a State
 * that the worker and the operation share. The worker fills in the result first and sets the done
 * flag last, so a poller that sees IsDone return true may read Result without a lock.
 */
#include "engine/net/PingOperation.h"

#include <cassert>
#include <system_error>

#include "engine/net/Network.h"

namespace Engine {

PingOperation::PingOperation(std::string host, std::chrono::milliseconds timeout)
    : state_(std::make_shared<State>()) {
    try {
        // Captures the shared state rather than this, so the operation can be moved while the ping
        // is still running.
        worker_ = std::thread([state = state_, host = std::move(host), timeout] {
            state->result = Network::Ping(host, timeout);
            state->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error& e) {
        // No worker exists here, so the failure is published the same way and a poller still sees
        // the operation finish.
        state_->result.error = std::string("cannot start the ping thread: ") + e.what();
        state_->done.store(true, std::memory_order_release);
    }
}

PingOperation& PingOperation::operator=(PingOperation&& other) noexcept {
    if (this != &other) {
        // Assigning over a joinable std::thread calls std::terminate, so the old worker must be
        // joined first.
        Join();
        state_ = std::move(other.state_);
        worker_ = std::move(other.worker_);
    }
    return *this;
}

PingOperation::~PingOperation() { Join(); }

bool PingOperation::IsDone() const { return state_->done.load(std::memory_order_acquire); }

const PingResult& PingOperation::Result() const {
    assert(IsDone());
    return state_->result;
}

void PingOperation::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace Engine
