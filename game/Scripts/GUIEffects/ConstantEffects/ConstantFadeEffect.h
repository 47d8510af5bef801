#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Has no effect; kept for the scenes that carry it.
class ConstantFadeEffect final : public Engine::Component {
public:
    ConstantFadeEffect() { DisableFrameCalls(); }
};

}  // namespace Ricolith
