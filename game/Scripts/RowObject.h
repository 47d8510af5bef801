#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

// What sits in a row (a brick or a pickup): its kind, and its removal.
class RowObject final : public Engine::Component {
public:
    enum class ObjectType : std::int32_t {
        BRICK = 0,
        PLUS = 1,
        COIN = 2,
        HORIZONTALBONUS = 3,
        VERTICALBONUS = 4,
        BOUNCEBONUS = 5,
        NONE = 6,
    };

    RowObject() { DisableFrameCalls(); }

    // The object is destroyed at the end of the frame.
    void DestroySelf(bool playParticles);

    ObjectType objectType = ObjectType::NONE;
    bool hasToBeDestroyedAtNextRowMoveDown = false;
};

}  // namespace Ricolith::Scripts
