#pragma once

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

// A removal particle object: destroys itself time seconds of game time after it is first enabled.
class AutoDestroyParticle final : public Engine::Component {
public:
    AutoDestroyParticle() { DisableFrameCalls(); }

    float time = 0.6f;

protected:
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace Ricolith::Scripts
