#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A raw pointer or key event, before the frame's sample. Positions are screen pixels with the
// origin at the bottom left. The mouse is finger 0; a Move of a finger that is not down only
// moves the pointer position (a hovering mouse).
struct InputEvent {
    enum class Type { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp };
    Type type = Type::FingerMove;
    int finger = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
};

}  // namespace Engine
