#pragma once

#include "engine/math/Vector2.h"

namespace Ricolith {

// Where one drawn segment of the trajectory goes.
struct TrajectorySegmentTarget {
    // The segment's start.
    Engine::Vector2 TargetPosition;
    // Degrees about z; 0 points the segment up.
    float TargetRotation = 0.0f;
    // World units.
    float TargetLength = 0.0f;
};

}  // namespace Ricolith
