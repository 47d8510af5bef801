#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Marks an object whose cameras and canvas scalers the screen scaler leaves alone.
class ScreenScalerIgnore final : public Engine::Component {
public:
    ScreenScalerIgnore() { DisableFrameCalls(); }
};

}  // namespace Ricolith
