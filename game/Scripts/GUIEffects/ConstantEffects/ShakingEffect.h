#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Jitters its element while enabled: every shakingVelocity game seconds it jumps to a random
// point within shakingPower canvas units of where it stood when enabled.
class ShakingEffect final : public Engine::Component {
public:
    Engine::Vector2 originalPosition;
    float shakingPower = 5.0f;
    // Seconds between jumps.
    float shakingVelocity = 0.05f;
    Engine::RectTransform* rectTransform = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Shake();
    Engine::RoutineHandle routine_;
};

}  // namespace Ricolith
