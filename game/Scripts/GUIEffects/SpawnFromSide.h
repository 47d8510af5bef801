#pragma once

#include "engine/math/Vector2.h"
#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Brings the element in from just outside one side of its canvas, past where it stood at its
// first frame by maxReachOffset, and settles it back there.
class SpawnFromSide final : public GUIEffect {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };

    Engine::Routine startEffect() override;
    void EffectUpdate() override;
    void reset() override;
    // Puts the element outside its side and moves maxTargetPoint into the screen by maxReachOffset.
    void setOffScreen();

    Side side = Side::left;
    // Canvas units per game second, before and after the overshoot.
    float animationVelocity = 1000.0f;
    float afterMaxPointReachedAnimationVelocity = 500.0f;
    Engine::Vector2 targetPoint;
    Engine::Vector2 maxTargetPoint;
    float maxReachOffset = 0.0f;
    bool maxPointReached = false;
    Engine::RectTransform* canvasParentRect = nullptr;
    Engine::Vector2 parentCanvasSize;

protected:
    void Start() override;
};

}  // namespace Ricolith
