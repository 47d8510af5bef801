#pragma once

#include "sdk/Runtime/Types/Quaternion.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Extensions {

struct QuaternionExtensions {
    // (x, y, z, w), not normalised.
    static constexpr Vector4 ToVector4(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
};

}  // namespace MorvaneSDK::Extensions
