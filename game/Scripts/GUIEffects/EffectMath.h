#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Ricolith::EffectMath {

// Moves current toward target along a straight line by at most maxDelta, landing exactly on the
// target when it is no farther than that.
inline Engine::Vector2 MoveTowards(Engine::Vector2 current, Engine::Vector2 target, float maxDelta) {
    const Engine::Vector2 d = target - current;
    const float sqr = d.SqrMagnitude();
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    return current + d * (maxDelta / d.Magnitude());
}

inline Engine::Vector3 MoveTowards(Engine::Vector3 current, Engine::Vector3 target, float maxDelta) {
    const Engine::Vector3 d = target - current;
    const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    return current + d * (maxDelta / d.Magnitude());
}

inline float SqrDistance(Engine::Vector2 a, Engine::Vector2 b) { return (a - b).SqrMagnitude(); }

}  // namespace Ricolith::EffectMath
