#pragma once

#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    // The eased fraction at progress t (clamped to 0..1), with the curve's default parameter.
    static float Evaluate(Ease ease, float t);
    // The parameter is the overshoot of the back curves (default 1.70158) and the number of
    // swings of the shake (default 3); other curves ignore it.
    static float Evaluate(Ease ease, float t, float parameter);
    static float DefaultParameter(Ease ease);
};

}  // namespace Engine
