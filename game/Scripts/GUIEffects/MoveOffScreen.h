#pragma once

#include "engine/math/Vector2.h"
#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Slides the element from where it stood at its first frame out past one side of its canvas.
class MoveOffScreen final : public GUIEffect {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };

    Engine::Routine startEffect() override;
    void EffectUpdate() override;
    void reset() override;
    // The one coordinate of targetPoint that puts the element just outside side.
    void setTargetPosition();
    void setCurrentPositionAsTargetPosition();

    Side side = Side::top;
    // Canvas units per game second.
    float animationVelocity = 1000.0f;
    Engine::Vector2 targetPoint;
    Engine::RectTransform* canvasParentRect = nullptr;
    Engine::Vector2 parentCanvasSize;
    Engine::Vector2 originalPosition;

protected:
    void Start() override;

private:
    void ComputeTarget();
};

}  // namespace Ricolith
