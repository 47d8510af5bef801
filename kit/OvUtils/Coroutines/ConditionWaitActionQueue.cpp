/*
 * Holds actions back until a condition is true, then runs them in order. InvokeOnReady either runs
 * the action directly or queues it and makes sure one polling routine is alive. That routine
 * drains the queue through ExecuteQueue, ends when it is empty and is started again by a later
 * request.
 */
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace OvKit {

ConditionWaitActionQueue::ConditionWaitActionQueue(std::function<bool()> condition, float delay)
    : isConditionMet(std::move(condition)), _delay(delay) {}

ConditionWaitActionQueue::~ConditionWaitActionQueue() {
    // The polling routine points at this queue.
    if (_isWaitQueue) Coroutines::StopCoroutine(routine_);
}

ConditionWaitActionQueue& ConditionWaitActionQueue::CheckConditionEverytime() {
    isCheckEveryTime = true;
    return *this;
}

void ConditionWaitActionQueue::InvokeOnReady(std::function<void()> action) {
    if (isConditionMet()) {
        // A failure here reaches the caller.
        if (action) action();
        return;
    }
    _queueRequests.push_back(std::move(action));
    if (!_isWaitQueue) {
        // The routine sets _isWaitQueue itself, in the first step that runs inside this call. If
        // no routine could be started the flag stays false, and the next request tries again.
        routine_ = Coroutines::StartCoroutine(_WaitQueue(this));
    }
}

void ConditionWaitActionQueue::Clear() {
    _queueRequests.clear();
    // Without a runtime there is no routine left to stop.
    if (_isWaitQueue && Engine::Runtime::TryCurrent()) Coroutines::StopCoroutine(routine_);
    _isWaitQueue = false;
}

Engine::Routine ConditionWaitActionQueue::_WaitQueue(ConditionWaitActionQueue* queue) {
    queue->_isWaitQueue = true;
    while (true) {
        if (queue->isConditionMet()) {
            queue->ExecuteQueue();
            // Actions remain just when the per-action check stopped the drain. If the condition
            // holds again by now, the loop goes on without waiting.
            if (queue->_queueRequests.empty()) {
                queue->_isWaitQueue = false;
                co_return;
            }
            if (queue->isConditionMet()) continue;
        }
        if (queue->_delay > 0.0f) co_await Engine::WaitForSeconds{queue->_delay, Engine::Clock::Game};
        else co_await Engine::NextFrame{};
    }
}

void ConditionWaitActionQueue::ExecuteQueue() {
    while (!_queueRequests.empty()) {
        if (isCheckEveryTime && !isConditionMet()) return;
        // Taken out and popped before it runs, so the action itself may queue more work or call
        // Clear without disturbing the entry in use.
        auto action = std::move(_queueRequests.front());
        _queueRequests.pop_front();
        if (!action) continue;
        // A failing action is dropped; the others still run and the queue keeps working.
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error("A queued action failed: {}", e.what());
        }
    }
}

}  // namespace OvKit
