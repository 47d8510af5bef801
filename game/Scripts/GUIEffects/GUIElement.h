#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {
class CanvasRenderer;
}

namespace Ricolith {

class GUIEffect;

// One UI element's spawn effects (played in list order, each waiting for the previous one's
// start routine) and disappear effects (all at once). Disabling it resets every effect.
class GUIElement final : public Engine::Component {
public:
    Engine::Routine spawn();
    void disappear();

    // Scene data; game seconds.
    float secondsToWaitToStart = 0.0f;
    std::vector<GUIEffect*> spawnEffects;
    std::vector<GUIEffect*> disappearEffects;
    Engine::CanvasRenderer* canvasRenderer = nullptr;
    float originalAlpha = 1.0f;

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Ricolith
