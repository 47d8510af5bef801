#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith {

// The aim arrow: shown while a shot would be possible, published as the aiming flag.
class Arrow final : public Engine::Component {
public:
    static inline Arrow* instance = nullptr;

    Arrow();
    ~Arrow() override;

    bool isShowing = false;

    // Scene data: the shared aiming flag and the arrow's own transform (another object).
    BoolVariable* isActive = nullptr;
    float showVelocity = 2.5f;
    Engine::Transform* _arrowTransform = nullptr;

protected:
    void Update() override;
};

}  // namespace Ricolith
