#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {
class CanvasRenderer;
}

namespace Ricolith {

// Blinks its element while enabled: visibleDuration seconds shown, hiddenDuration seconds at
// alpha 0, over and over (game seconds).
class IntermittentVisibility final : public Engine::Component {
public:
    Engine::CanvasRenderer* canvasRenderer = nullptr;
    float originalAlpha = 1.0f;
    float visibleDuration = 0.5f;
    float hiddenDuration = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Blink();
    Engine::RoutineHandle routine_;
};

}  // namespace Ricolith
