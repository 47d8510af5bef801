#pragma once

#include <cmath>

namespace MorvaneSDK {

// A rotation quaternion (x, y, z, w); nothing here normalises it.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace MorvaneSDK
