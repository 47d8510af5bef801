/*
 * Provides a two-float value type with arithmetic, products, angles and rotation, usable as a
 * point or a direction. Angles go in and out in degrees and are converted to or from radians
 * around the trigonometric calls. Operators work per component without checks, so dividing by zero
 * follows floating-point rules, and equality is exact, with no tolerance.
 */
#pragma once

#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; the zero vector for very short vectors.
    Vector2 Normalized() const {
        const float m = Magnitude();
        // The threshold avoids dividing by a length near zero; (3, 4) has length 5 and gives (0.6,
        // 0.8).
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The z component of the 3D cross product: positive when b lies counter-clockwise from a, zero
    // when they are parallel.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Reflects a direction off a surface with the given unit normal.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // With direction (1, -1) and normal (0, 1) the dot is -1, d is -2 and the result is (1,
        // 1).
        const float d = 2.0f * Dot(direction, normal);
        return {direction.x - d * normal.x, direction.y - d * normal.y};
    }
    // Signed angle in degrees from a to b, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // atan2 needs no unit vectors, as both arguments scale alike: (1, 0) to (0, 1) gives 90,
        // the reverse -90.
        return std::atan2(Cross(a, b), Dot(a, b)) * 57.29578f;
    }
    static float Angle(Vector2 a, Vector2 b) { return std::fabs(SignedAngle(a, b)); }
    // Rotates counter-clockwise by the angle in degrees.
    Vector2 Rotated(float degrees) const {
        const float r = degrees * 0.017453292f;
        const float c = std::cos(r), s = std::sin(r);
        // (1, 0) turned by 90 gives about (0, 1).
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }

}  // namespace Engine
