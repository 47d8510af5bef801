#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are screen pixels with the origin
// at the bottom left (y up), in the screen's logical resolution.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame, in screen pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
