#pragma once

#include <functional>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace Platform::IdentityEnvelope {

// Hands an answer to the main thread for the start of the next frame. Renew() drops every answer
// still on its way; so does the owner's end.
class Delivery {
public:
    void Post(std::function<void()> answer) const {
        if (!answer) return;
        std::weak_ptr<bool> alive = alive_;
        Engine::MainThreadQueue::Post([alive, answer = std::move(answer)] {
            if (!alive.expired()) answer();
        });
    }
    void Renew() { alive_ = std::make_shared<bool>(true); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform::IdentityEnvelope
