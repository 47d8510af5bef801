#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kindral::Utils {

// The outcome of one asynchronous step of the add-on, ended once, on the main thread: a result
// or an error. Copies share the outcome. A routine waits for it with
//
//     std::function<bool()> ended = task.IsCompletedPredicate();
//     co_await Engine::WaitUntil{ended};
template <class T>
class KRTask {
public:
    KRTask() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->result.has_value() || state_->faulted; }
    bool IsFaulted() const { return state_->faulted; }
    // Only once completed without a fault.
    const T& Result() const {
        assert(state_->result.has_value());
        return *state_->result;
    }
    // Why it failed; empty otherwise.
    const std::string& Error() const { return state_->error; }

    void SetResult(T value) const {
        if (IsCompleted()) return;
        state_->result = std::move(value);
        Ended();
    }
    void SetError(std::string error) const {
        if (IsCompleted()) return;
        state_->faulted = true;
        state_->error = std::move(error);
        Ended();
    }

    // Runs when the task ends, or at once when it has.
    void OnCompleted(std::function<void(const KRTask&)> continuation) const {
        if (!continuation) return;
        if (IsCompleted()) {
            continuation(*this);
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

    std::function<bool()> IsCompletedPredicate() const {
        return [state = state_] { return state->result.has_value() || state->faulted; };
    }

private:
    struct State {
        std::optional<T> result;
        bool faulted = false;
        std::string error;
        std::vector<std::function<void(const KRTask&)>> continuations;
    };

    void Ended() const {
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        for (auto& continuation : continuations) continuation(*this);
    }

    std::shared_ptr<State> state_;
};

}  // namespace Kindral::Utils
