#pragma once

#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Engine {
class CanvasRenderer;
}

namespace Ricolith {

// Fades the element's alpha down to 0; reset gives back the alpha it had when created.
class FadeOut final : public GUIEffect {
public:
    Engine::Routine startEffect() override;
    void EffectUpdate() override;
    void reset() override;

    // Alpha per game second.
    float animationVelocity = 1.0f;
    float originalAlpha = 1.0f;
    Engine::CanvasRenderer* canvasRenderer = nullptr;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Ricolith
