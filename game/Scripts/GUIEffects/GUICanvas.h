#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Ricolith {

class GUIElement;

// Spawns every element of its canvas whenever it is enabled, and lets them disappear before
// switching the canvas off. The elements are those active below it when it is created.
class GUICanvas final : public Engine::Component {
public:
    void activateCanvas();
    // A routine to start on this component: controls off, elements disappear, then after
    // secondsToWaitBeforeDeactivating game seconds the canvas object is switched off.
    Engine::Routine deactivateCanvas();
    void spawnCanvasElements();
    void disableAllDisappearEffects();
    void disableAllSpawnEffects();
    void activateCanvasButtons();
    void deactivateCanvasButtons();

    std::vector<GUIElement*> guiElements;
    float secondsToWaitBeforeDeactivating = 0.0f;
    bool isDeactivating = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetButtonsInteractable(bool interactable);
};

}  // namespace Ricolith
