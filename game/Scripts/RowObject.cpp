#include "game/Scripts/RowObject.h"

#include "engine/core/Runtime.h"

namespace Ricolith::Scripts {

void RowObject::DestroySelf(bool /*playParticles*/) { Engine::Destroy(&gameObject()); }

}  // namespace Ricolith::Scripts
