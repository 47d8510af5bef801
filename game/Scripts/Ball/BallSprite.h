#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Marks the sprite object of a ball; nothing looks it up.
class BallSprite final : public Engine::Component {
public:
    BallSprite() { DisableFrameCalls(); }
};

}  // namespace Ricolith
