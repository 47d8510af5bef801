#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// On screens at most about 16:9 (long side / short side below 1.778: tablets and 16:9 phones)
// its canvas scaler matches the height, at its first frame.
class CanvasTabletScale final : public Engine::Component {
protected:
    void Start() override;
};

}  // namespace Ricolith
