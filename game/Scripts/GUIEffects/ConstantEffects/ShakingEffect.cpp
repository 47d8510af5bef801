/*
 * OnEnable records the element's position and starts a loop that offsets it at random until
 * OnDisable. Each jump starts from the recorded position, not from the last jump, so offsets do
 * not add up while the loop runs.
 */
#include "game/Scripts/GUIEffects/ConstantEffects/ShakingEffect.h"

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace Ricolith {

namespace {
// A point inside the unit sphere, drawn from the engine's one generator; only x and y are kept.
Engine::Vector2 InsideUnitSphereXY() {
    while (true) {
        const float x = Engine::Random::Range(-1.0f, 1.0f);
        const float y = Engine::Random::Range(-1.0f, 1.0f);
        const float z = Engine::Random::Range(-1.0f, 1.0f);
        // Points outside the sphere are redrawn: (0.9, 0.9, 0) sums to 1.62 and is rejected.
        // Dropping z afterwards makes points near the centre likelier than on an even disc.
        if (x * x + y * y + z * z <= 1.0f) return {x, y};
    }
}
}  // namespace

void ShakingEffect::OnEnable() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!rectTransform) return;
    originalPosition = rectTransform->AnchoredPosition();
    StopRoutine(routine_);
    routine_ = StartRoutine(Shake());
}

void ShakingEffect::OnDisable() { StopRoutine(routine_); }

Engine::Routine ShakingEffect::Shake() {
    Engine::Handle<Engine::RectTransform> r(rectTransform);
    while (r) {
        r->SetAnchoredPosition(originalPosition + InsideUnitSphereXY() * shakingPower);
        co_await Engine::WaitForSeconds{shakingVelocity, Engine::Clock::Game};
    }
}

}  // namespace Ricolith
