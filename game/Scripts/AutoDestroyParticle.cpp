/*
 * Schedules the object's destruction on the first enable; later enables do not schedule it again.
 */
#include "game/Scripts/AutoDestroyParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Ricolith::Scripts {

void AutoDestroyParticle::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    Engine::Destroy(&gameObject(), time);
}

}  // namespace Ricolith::Scripts
