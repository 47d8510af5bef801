#pragma once

#include "engine/math/Vector3.h"
#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Grows the element from scale 0 past its own scale by maxDilatationOffset, then back to it.
class Enlarge final : public GUIEffect {
public:
    Engine::Routine startEffect() override;
    void EffectUpdate() override;

    Engine::Vector3 finalSize{1.0f, 1.0f, 1.0f};
    // Not read.
    Engine::RectTransform* elementRect = nullptr;
    // Scale per game second.
    float enlargmentVelocity = 1.0f;
    float maxDilatationOffset = 0.0f;
    bool reachedMaxDilatation = false;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Ricolith
