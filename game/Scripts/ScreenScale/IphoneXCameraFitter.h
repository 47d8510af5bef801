#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Holds a camera size for notched screens; nothing reads it.
class IphoneXCameraFitter final : public Engine::Component {
public:
    IphoneXCameraFitter() { DisableFrameCalls(); }

    float orthographicSize = 5.0f;
};

}  // namespace Ricolith
