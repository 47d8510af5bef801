#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Ricolith::Scripts {

// The floating "+1" of a plus bonus: joins the effects container and goes after destroyTime.
class BallPlus1 final : public Engine::Component {
public:
    BallPlus1() { DisableFrameCalls(); }

    // Seconds of game time.
    float destroyTime = 0.6f;
    Engine::Text* textMesh = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace Ricolith::Scripts
