/*
 * Awake stores the renderer's alpha, and a loop started on enable alternates between that value
 * and 0 until disable stops it.
 */
#include "game/Scripts/GUIEffects/ConstantEffects/IntermittentVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRenderer.h"

namespace Ricolith {

void IntermittentVisibility::Awake() {
    canvasRenderer = GetComponent<Engine::CanvasRenderer>();
    // Read once, so an alpha set elsewhere later is overwritten after the next hidden phase.
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

// A component switched off and on again (object still active) keeps one loop, not two.
void IntermittentVisibility::OnEnable() {
    StopRoutine(routine_);
    routine_ = StartRoutine(Blink());
}

void IntermittentVisibility::OnDisable() { StopRoutine(routine_); }

Engine::Routine IntermittentVisibility::Blink() {
    // The renderer may be destroyed during a wait, so the handle is tested after each one.
    Engine::Handle<Engine::CanvasRenderer> cr(canvasRenderer);
    while (true) {
        co_await Engine::WaitForSeconds{visibleDuration, Engine::Clock::Game};
        if (cr) cr->SetAlpha(0.0f);
        co_await Engine::WaitForSeconds{hiddenDuration, Engine::Clock::Game};
        if (cr) cr->SetAlpha(originalAlpha);
    }
}

}  // namespace Ricolith
