#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Drops its element from y startPos toward endPos (canvas units) and lets it bounce back up
// to targetReachPoint of the way, once, from its first frame. Whether the fall counts as
// reaching the bottom (bounceValue above 0.91) depends on the frame time: with the defaults the
// peak is 0.9 × (1 + frame seconds).
class BouncingEffect final : public Engine::Component {
public:
    static constexpr float BottomReached = 0.91f;

    // Not read.
    float minReachPoint = 0.0f;
    float maxReachPoint = 1.0f;
    float targetReachPoint = 0.85f;
    float bounceValue = 0.0f;
    float startPos = 390.0f;
    float endPos = -500.0f;
    float bouncingOffset = 1.8f;
    float returningOffset = 0.0f;
    Engine::Vector2 rectPos;
    Engine::RectTransform* rectTransform = nullptr;

protected:
    void Start() override;

private:
    Engine::Routine Bounce();
    void Place();
};

}  // namespace Ricolith
