/*
 * startEffect raises isExecuting, after which the base class's Update calls EffectUpdate each
 * frame until the stored alpha is reached and the flag drops.
 */
#include "game/Scripts/GUIEffects/FadeIn.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasRenderer.h"

namespace Ricolith {

void FadeIn::Awake() {
    canvasRenderer = GetComponent<Engine::CanvasRenderer>();
    // Must be read before OnEnable zeroes the alpha, or the fade would have 0 as its target.
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void FadeIn::Start() { reset(); }

void FadeIn::OnEnable() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0.0f);
}

Engine::Routine FadeIn::startEffect() {
    isExecuting(true);
    isFinished(false);
    // Ends after one frame while the fade goes on in EffectUpdate, so awaiting this routine does
    // not await the fade.
    co_await Engine::NextFrame{};
}

void FadeIn::EffectUpdate() {
    if (!canvasRenderer) return;
    const float alpha = Engine::Mathf::MoveTowards(canvasRenderer->GetAlpha(), originalAlpha,
                                                   animationVelocity * Engine::Time::DeltaTime());
    canvasRenderer->SetAlpha(alpha);
    // The exact comparison relies on MoveTowards landing on the target instead of passing it.
    if (alpha == originalAlpha) isExecuting(false);
}

void FadeIn::reset() {
    if (canvasRenderer) canvasRenderer->SetAlpha(0.0f);
    isExecuting(false);
    isFinished(false);
}

}  // namespace Ricolith
