#pragma once

#include <deque>
#include <functional>

#include "engine/routines/Routine.h"

namespace OvKit {

// The kit's readiness gate: actions wait, first in first out, until the condition holds. An
// action whose condition already holds runs at once, inside InvokeOnReady, ahead of queued ones.
// One polling routine at most (every frame, or every delay seconds of game time).
class ConditionWaitActionQueue {
public:
    explicit ConditionWaitActionQueue(std::function<bool()> condition, float delay = 0.0f);
    ~ConditionWaitActionQueue();
    ConditionWaitActionQueue(const ConditionWaitActionQueue&) = delete;
    ConditionWaitActionQueue& operator=(const ConditionWaitActionQueue&) = delete;

    // Re-test the condition before each queued action and leave the rest queued at the first
    // failure. Call right after construction.
    ConditionWaitActionQueue& CheckConditionEverytime();
    void InvokeOnReady(std::function<void()> action);
    // Drops every queued action unrun and stops polling.
    void Clear();

    std::size_t QueuedCount() const { return _queueRequests.size(); }
    bool IsWaiting() const { return _isWaitQueue; }

private:
    static Engine::Routine _WaitQueue(ConditionWaitActionQueue* queue);
    void ExecuteQueue();

    std::function<bool()> isConditionMet;
    bool isCheckEveryTime = false;
    float _delay = 0.0f;
    bool _isWaitQueue = false;
    std::deque<std::function<void()>> _queueRequests;
    Engine::RoutineHandle routine_;
};

}  // namespace OvKit
