#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace Platform::AppServices {

// The result of an operation that has no value.
struct Done {};

// An asynchronous operation of the app-services SDK. Main thread only: the SDK ends its tasks on
// the main thread, always at least one frame after they were started, and callers poll them or
// continue them there.
template <class T>
class Task {
public:
    enum class Status { Running, Succeeded, Faulted, Canceled };

    // Ended, whatever the outcome.
    bool IsCompleted() const { return state_->status != Status::Running; }
    bool IsCompletedSuccessfully() const { return state_->status == Status::Succeeded; }
    bool IsFaulted() const { return state_->status == Status::Faulted; }
    bool IsCanceled() const { return state_->status == Status::Canceled; }
    Status GetStatus() const { return state_->status; }

    // Only for a task that succeeded.
    const T& Result() const {
        assert(IsCompletedSuccessfully());
        return *state_->result;
    }
    // Why a faulted task failed; empty otherwise.
    const std::string& Error() const { return state_->error; }

    // Runs on the main thread at the start of the frame after the task has ended (after this
    // call, when it has ended already).
    void ContinueWithOnMainThread(std::function<void(const Task&)> continuation) const {
        if (!continuation) return;
        if (IsCompleted()) {
            Post(*this, std::move(continuation));
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

private:
    template <class>
    friend class TaskCompletionSource;

    struct State {
        Status status = Status::Running;
        std::optional<T> result;
        std::string error;
        std::vector<std::function<void(const Task&)>> continuations;
    };

    Task() : state_(std::make_shared<State>()) {}

    static void Post(Task task, std::function<void(const Task&)> continuation) {
        Engine::MainThreadQueue::Post(
            [task = std::move(task), continuation = std::move(continuation)] { continuation(task); });
    }

    void End(Status status) const {
        assert(!IsCompleted());
        state_->status = status;
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        for (auto& continuation : continuations) Post(*this, std::move(continuation));
    }

    std::shared_ptr<State> state_;
};

// The SDK's side of a task. Main thread only; each task ends once.
template <class T>
class TaskCompletionSource {
public:
    const Task<T>& GetTask() const { return task_; }

    void SetResult(T value) {
        task_.state_->result = std::move(value);
        task_.End(Task<T>::Status::Succeeded);
    }
    void SetError(std::string error) {
        task_.state_->error = std::move(error);
        task_.End(Task<T>::Status::Faulted);
    }
    void SetCanceled() { task_.End(Task<T>::Status::Canceled); }

private:
    Task<T> task_;
};

}  // namespace Platform::AppServices
