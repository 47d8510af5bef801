#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Ricolith {

// The figure under the launcher that holds the display ball between volleys.
class Character final : public Engine::Component {
public:
    static inline Character* instance = nullptr;

    Character();
    ~Character() override;

    // Moves under the launcher, then shows the display ball.
    void ShowBallSprite();
    void HideBallSprite();

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowLauncher();

    Engine::Vector3 originalPosition;
};

}  // namespace Ricolith
