#pragma once

#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Engine {
class CanvasRenderer;
}

namespace Ricolith {

// Fades the element's alpha from 0 up to the alpha it had when created.
class FadeIn final : public GUIEffect {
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
    void OnEnable() override;
};

}  // namespace Ricolith
