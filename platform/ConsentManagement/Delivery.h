#pragma once

#include <functional>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace Platform::ConsentManagement {

// Hands the platform's answers to the main thread for the start of the next frame, as the SDK's
// native side does. Answers still waiting when their owner goes are dropped.
class Delivery {
public:
    void Post(std::function<void()> answer) const {
        if (!answer) return;
        std::weak_ptr<bool> alive = alive_;
        Engine::MainThreadQueue::Post([alive, answer = std::move(answer)] {
            if (!alive.expired()) answer();
        });
    }

    // Expires when the owner goes.
    std::weak_ptr<bool> Token() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform::ConsentManagement
