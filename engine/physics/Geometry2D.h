#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsTypes2D.h"

// Shape math of the 2D physics world: swept circles, separations and overlaps of placed shapes.
namespace Engine::Geometry2D {

// A collider's shape placed in the world.
struct WorldShape {
    ColliderShape2D type = ColliderShape2D::Circle;
    // Circle or box centre.
    Vector2 center;
    float radius = 0.0f;
    // Box unit axes and half extents along them.
    Vector2 axisX{1.0f, 0.0f};
    Vector2 axisY{0.0f, 1.0f};
    Vector2 half;
    // Edge chain in world space; borrowed from the collider, valid until its points or pose change.
    std::span<const Vector2> points;
};

struct SweepHit {
    // Fraction of the displacement at first contact, in [0, 1].
    float t = 0.0f;
    // Unit normal pointing from the shape toward the circle's centre.
    Vector2 normal;
};

Bounds2D ComputeBounds(const WorldShape& shape);

inline bool BoundsOverlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// First contact of a circle of radius r whose centre moves from p to p + d. A circle that already
// overlaps the shape hits at t = 0 when it moves into it and never when it moves out of it; a
// contact while moving away or along the surface does not count, so a circle resting where it just
// bounced never sticks.
bool SweepCircle(Vector2 p, Vector2 d, float r, const WorldShape& shape, SweepHit& hit);

// Signed distance from a circle to the shape (negative: penetration depth) and the unit normal from
// the shape toward the circle's centre. fallbackNormal is used where the direction is undefined
// (a centre exactly on a segment or on another circle's centre).
float CircleSeparation(Vector2 c, float r, const WorldShape& shape, Vector2 fallbackNormal, Vector2& normal);

// Whether a circle of radius r swept from a to b overlaps the shape (a point-like touch does not count).
bool CapsuleOverlaps(Vector2 a, Vector2 b, float r, const WorldShape& shape);

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace Engine::Geometry2D
