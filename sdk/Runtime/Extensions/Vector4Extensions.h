#pragma once

#include "sdk/Runtime/Types/Quaternion.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Extensions {

struct Vector4Extensions {
    // (x, y, z, w), not normalised.
    static constexpr Quaternion ToQuaternion(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
};

}  // namespace MorvaneSDK::Extensions
