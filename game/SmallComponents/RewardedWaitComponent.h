#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Ricolith {

// Shows the waiting indicator while no rewarded video is loaded, polled every 0.5 s of unscaled
// time (so also while the game clock is stopped).
class RewardedWaitComponent final : public Engine::Component {
public:
    static constexpr float PollSeconds = 0.5f;

    void UpdateStateImmediate();

    Engine::GameObject* _obj = nullptr;
    float timer = 0.0f;

protected:
    void Update() override;
};

}  // namespace Ricolith
