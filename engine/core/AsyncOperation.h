#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Progress of work that completes over several frames (an asynchronous scene load).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // While false, a scene load stops at progress 0.9 and does not activate.
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Runs when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> callback);

    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void()>> completed_;
};

}  // namespace Engine
