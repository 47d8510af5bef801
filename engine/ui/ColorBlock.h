#pragma once

#include "engine/math/Color.h"

namespace Engine {

// The tints a control's target graphic takes in each state (multiplied with its colour).
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
};

}  // namespace Engine
