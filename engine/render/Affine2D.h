#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace Engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static constexpr Affine2D Scale(Vector2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
    // Counter-clockwise, degrees.
    static Affine2D Rotation(float degrees) {
        const float r = degrees * 0.017453292519943295f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0.0f, 0.0f};
    }
    // Scale, then rotate, then translate (a transform's local-to-parent map).
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        Affine2D m = Rotation(degrees);
        return {m.a * s.x, m.b * s.x, m.c * s.y, m.d * s.y, t.x, t.y};
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Without the translation.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (m * n).Apply(p) == m.Apply(n.Apply(p)).
    constexpr Affine2D operator*(const Affine2D& n) const {
        return {a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d,
                b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The identity when the map is singular.
    Affine2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-20f) return {};
        const float i = 1.0f / det;
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }
};

}  // namespace Engine
