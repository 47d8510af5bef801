/*
 * Empties the container between games, walking a list of children taken before the first one is
 * destroyed.
 */
#include "game/Scripts/GraphicEffectsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Ricolith::Scripts {

void GraphicEffectsContainer::Reset() {
    const auto children = transform().Children();
    for (Engine::Transform* child : children) Engine::Destroy(&child->gameObject());
}

}  // namespace Ricolith::Scripts
