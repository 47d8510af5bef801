#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ricolith {

// The game's own tag of an object (balls, walls, bricks), read through TagManager.
class Tag final : public Engine::Component {
public:
    static constexpr const char* MAINBALL = "MainBall";
    static constexpr const char* BALL = "Ball";
    static constexpr const char* BOUNDS = "GameBounds";
    static constexpr const char* BRICK = "Brick";

    explicit Tag(std::string tagValue = {}) : value(std::move(tagValue)) { DisableFrameCalls(); }

    std::string value;
};

}  // namespace Ricolith
