#pragma once

#include <functional>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace Engine {

// Hands an answer to the main thread for the start of the next frame, as an SDK's native side
// does. Renew() drops every answer still on its way; so does the owner's end.
class MainThreadDelivery {
public:
    void Post(std::function<void()> answer) const {
        if (!answer) return;
        std::weak_ptr<bool> alive = alive_;
        MainThreadQueue::Post([alive, answer = std::move(answer)] {
            if (!alive.expired()) answer();
        });
    }

    void Renew() { alive_ = std::make_shared<bool>(true); }

    // Expires when the owner goes or at the next Renew().
    std::weak_ptr<bool> Token() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
