/*
 * Start puts the element at startPos and launches Bounce, which adds a steadily falling speed to
 * bounceValue each frame. Place turns that value into a position.
 */
#include "game/Scripts/GUIEffects/ConstantEffects/BouncingEffect.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Ricolith {

void BouncingEffect::Start() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    // The default 1.8 gives 1.5, a gentler slowing once the bottom is reached.
    returningOffset = bouncingOffset - 0.3f;
    if (!rectTransform) return;
    rectPos = {rectTransform->AnchoredPosition().x, startPos};
    rectTransform->SetAnchoredPosition(rectPos);
    StartRoutine(Bounce());
}

void BouncingEffect::Place() {
    if (!rectTransform) return;
    // With the defaults, 0.5 gives 390 - 890 × 0.5 = -55; the clamp keeps the element between both
    // ends.
    rectPos = {rectTransform->AnchoredPosition().x, startPos + (endPos - startPos) * Engine::Mathf::Clamp(bounceValue, 0.0f, 1.0f)};
    rectTransform->SetAnchoredPosition(rectPos);
}

Engine::Routine BouncingEffect::Bounce() {
    float v = bouncingOffset;
    bool bottom = false;
    while (true) {
        co_await Engine::NextFrame{};
        const float dt = Engine::Time::DeltaTime();
        bounceValue += dt * v;
        if (!bottom) {
            v -= dt * bouncingOffset;
            if (bounceValue > BottomReached) bottom = true;
        } else {
            v -= dt * returningOffset;
            // Returns before Place, so the element rests where the previous frame put it.
            if (bounceValue < targetReachPoint) co_return;
        }
        Place();
    }
}

}  // namespace Ricolith
