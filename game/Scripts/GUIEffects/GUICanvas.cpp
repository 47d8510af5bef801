/*
 * Drives a canvas's elements as one group: Awake collects them, enabling spawns them, and
 * deactivateCanvas makes them disappear before switching the object off. Each direction first
 * clears the other's running effects, so that a fade in and a fade out do not work against each
 * other on one element.
 */
#include "game/Scripts/GUIEffects/GUICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/Scripts/GUIEffects/GUIEffect.h"
#include "game/Scripts/GUIEffects/GUIElement.h"

namespace Ricolith {

// Active below the canvas counts each object's own switch up to the canvas: while the canvas's
// hierarchy is being switched on, its children do not read as active yet.
void GUICanvas::Awake() {
    guiElements.clear();
    for (GUIElement* element : gameObject().GetComponentsInChildren<GUIElement>(true)) {
        // The element's own switch and that of each object up to the canvas must be on; one
        // inactive parent leaves it out.
        bool active = element->Enabled();
        for (Engine::Transform* t = &element->transform(); active && t && t != &transform(); t = t->Parent())
            active = t->gameObject().ActiveSelf();
        if (active) guiElements.push_back(element);
    }
}

void GUICanvas::OnEnable() {
    isDeactivating = false;
    disableAllDisappearEffects();
    spawnCanvasElements();
}

void GUICanvas::activateCanvas() {
    gameObject().SetActive(true);
    disableAllDisappearEffects();
    spawnCanvasElements();
}

Engine::Routine GUICanvas::deactivateCanvas() {
    // The canvas can be destroyed during the wait below, so the handle is tested before
    // gameObject() is used.
    Engine::Handle<GUICanvas> self(this);
    isDeactivating = true;
    deactivateCanvasButtons();
    disableAllSpawnEffects();
    for (GUIElement* element : guiElements)
        if (element) element->disappear();
    // Nothing here waits for the effects themselves, so this time must cover the longest one;
    // switching the object off ends those still running.
    co_await Engine::WaitForSeconds{secondsToWaitBeforeDeactivating, Engine::Clock::Game};
    if (self) gameObject().SetActive(false);
}

void GUICanvas::spawnCanvasElements() {
    activateCanvasButtons();
    // Each element gets its own routine, so a slow spawn does not hold up the others.
    for (GUIElement* element : guiElements)
        if (element) StartRoutine(element->spawn());
}

// Clearing the flag stops further EffectUpdate calls; the element keeps the look it had at that
// moment.
void GUICanvas::disableAllDisappearEffects() {
    for (GUIElement* element : guiElements)
        if (element)
            for (GUIEffect* effect : element->disappearEffects)
                if (effect) effect->isExecuting(false);
}

void GUICanvas::disableAllSpawnEffects() {
    for (GUIElement* element : guiElements)
        if (element)
            for (GUIEffect* effect : element->spawnEffects)
                if (effect) effect->isExecuting(false);
}

void GUICanvas::activateCanvasButtons() { SetButtonsInteractable(true); }

void GUICanvas::deactivateCanvasButtons() { SetButtonsInteractable(false); }

void GUICanvas::SetButtonsInteractable(bool interactable) {
    // Looked up on every call, so controls added since the last one are included.
    for (Engine::Selectable* control : gameObject().GetComponentsInChildren<Engine::Selectable>(false))
        control->SetInteractable(interactable);
}

}  // namespace Ricolith
