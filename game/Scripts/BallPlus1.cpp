/*
 * Finds its text on Awake, and on the first enable moves under the effects container and schedules
 * its own destruction.
 */
#include "game/Scripts/BallPlus1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GraphicEffectsContainer.h"

namespace Ricolith::Scripts {

void BallPlus1::Awake() { textMesh = gameObject().GetComponentInChildren<Engine::Text>(true); }

void BallPlus1::OnEnable() {
    // Keeps a later enable from changing the parent and scheduling the destruction again.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (GraphicEffectsContainer::instance) transform().SetParent(&GraphicEffectsContainer::instance->transform(), true);
    Engine::Destroy(&gameObject(), destroyTime);
}

}  // namespace Ricolith::Scripts
