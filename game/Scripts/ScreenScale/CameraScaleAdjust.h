#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Two camera settings and a way to apply one to the camera on its object; nothing calls Apply.
class CameraScaleAdjust final : public Engine::Component {
public:
    struct CameraSetting {
        // Orthographic half height and camera y, world units.
        float size = 5.0f;
        float y = 0.0f;
    };

    CameraScaleAdjust() { DisableFrameCalls(); }
    void Apply(CameraSetting setting);

    CameraSetting standart;
    CameraSetting smaller;
};

}  // namespace Ricolith
