#include "game/Scripts/GUIEffects/GUIElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Ricolith {

void GUIElement::Awake() {
    canvasRenderer = GetComponent<Engine::CanvasRenderer>();
    if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

Engine::Routine GUIElement::spawn() {
    Engine::Handle<GUIElement> self(this);
    canvasRenderer = GetComponent<Engine::CanvasRenderer>();
    co_await Engine::WaitForSeconds{secondsToWaitToStart, Engine::Clock::Game};
    if (!self) co_return;
    // The list may change while an effect plays; walk it by index.
    for (std::size_t i = 0; self && i < spawnEffects.size(); ++i) {
        Engine::Handle<GUIEffect> effect(spawnEffects[i]);
        // An effect takes its resting place at its first frame; one made in the same frame as
        // this element would otherwise undo its own start.
        while (effect && effect->IsActiveAndEnabled() && !effect->IsStarted()) co_await Engine::NextFrame{};
        if (!self || !effect) continue;
        effect->Initialize();
        co_await effect->startEffect();
    }
}

void GUIElement::disappear() {
    if (disappearEffects.empty()) {
        if (canvasRenderer) canvasRenderer->SetAlpha(0.0f);
        return;
    }
    for (GUIEffect* effect : disappearEffects)
        if (effect) StartRoutine(effect->startEffect());
}

void GUIElement::OnDisable() {
    for (GUIEffect* effect : spawnEffects)
        if (effect) effect->reset();
    for (GUIEffect* effect : disappearEffects)
        if (effect) effect->reset();
}

}  // namespace Ricolith
