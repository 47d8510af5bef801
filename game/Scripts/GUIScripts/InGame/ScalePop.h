#pragma once

namespace Engine {
class Transform;
}

namespace Ricolith {

// The pop of a button that becomes usable: scale 1, to 1.05 in 0.1 s (ease-out-quad), back to 1
// in 0.1 s (ease-in-quad). Game time.
void PlayScalePop(Engine::Transform& root);

}  // namespace Ricolith
