/*
 * startEffect sets isExecuting, and the inherited Update then lowers the alpha through
 * EffectUpdate until it reaches 0 and the flag is cleared.
 */
#include "game/Scripts/GUIEffects/FadeOut.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasRenderer.h"

namespace Ricolith {

void FadeOut::Awake() {
    canvasRenderer = GetComponent<Engine::CanvasRenderer>();
    // Kept for reset, which cannot recover the value once the fade has changed it.
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void FadeOut::Start() { reset(); }

Engine::Routine FadeOut::startEffect() {
    isExecuting(true);
    isFinished(false);
    co_await Engine::NextFrame{};
}

void FadeOut::EffectUpdate() {
    if (!canvasRenderer) return;
    const float alpha =
        Engine::Mathf::MoveTowards(canvasRenderer->GetAlpha(), 0.0f, animationVelocity * Engine::Time::DeltaTime());
    // At the default velocity a 0.02 s frame takes 0.02 off the alpha.
    canvasRenderer->SetAlpha(alpha);
    if (alpha == 0.0f) isExecuting(false);
}

void FadeOut::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(originalAlpha);
    isExecuting(false);
    isFinished(false);
}

}  // namespace Ricolith
