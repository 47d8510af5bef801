#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

enum class BodyType2D { Dynamic, Kinematic, Static };

enum class ColliderShape2D { Circle, Box, Edge };

// Generational handle of a body in a PhysicsWorld2D. Default-constructed ids are null; an id whose
// body was destroyed stays invalid for good, even when its slot is reused.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

// Generational handle of a collider in a PhysicsWorld2D; same rules as BodyId.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ColliderId&) const = default;
};

struct BodyDef2D {
    BodyType2D type = BodyType2D::Dynamic;
    Vector2 position;
    // Degrees, counter-clockwise.
    float rotation = 0.0f;
    // Units per second.
    Vector2 velocity;
    // Degrees per second, counter-clockwise.
    float angularVelocity = 0.0f;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    bool simulated = true;
    // Opaque to the world; the owner's pointer.
    void* userData = nullptr;
};

// Pose and material of a collider. Sizes and offsets are in world units (the owner applies any scale).
struct ColliderDef2D {
    // Pose relative to the body: the collider may sit on a child object of the body's object.
    Vector2 offset;
    // Degrees, relative to the body's rotation.
    float angle = 0.0f;
    bool enabled = true;
    bool isTrigger = false;
    // 0..31, filtered through the world's collision matrix.
    int layer = 0;
    float bounciness = 1.0f;
    float friction = 0.0f;
    // Opaque to the world; the owner's pointer.
    void* userData = nullptr;
};

// World-space axis-aligned box.
struct Bounds2D {
    Vector2 min;
    Vector2 max;

    constexpr Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vector2 Size() const { return {max.x - min.x, max.y - min.y}; }
};

struct CastHit2D {
    ColliderId collider;
    BodyId body;
    // On the surface of the collider hit.
    Vector2 point;
    // Unit surface normal at the point, pointing out of the collider hit (against the cast).
    Vector2 normal;
    // Distance travelled by the cast circle's centre, and that distance over the cast's distance.
    float distance = 0.0f;
    float fraction = 0.0f;
    // Where the cast circle's centre is at impact.
    Vector2 centroid;
};

// A dynamic circle (a ball) touched another solid collider during a step. Balls never rest on a
// surface: every bounce is a new contact, with at most one notice per pair and step and no notice
// when they part. Two balls of colliding layers give one notice for the pair.
struct ContactEvent2D {
    // The ball's collider and body.
    ColliderId collider;
    BodyId body;
    ColliderId otherCollider;
    BodyId otherBody;
    // World point on the surface of otherCollider where they touched.
    Vector2 point;
    // Unit contact normal pointing from otherCollider toward collider: the direction the ball was
    // pushed, as seen from the ball's own collision notice. Negate it for the other side's notice.
    Vector2 normal;
    // Velocities of body and otherBody at the end of the step.
    Vector2 velocity;
    Vector2 otherVelocity;
};

enum class TriggerPhase2D { Enter, Exit };

// A collider started or stopped overlapping a trigger. Each pair gets one Enter, then one Exit once
// they no longer overlap (or one of them was disabled, switched to another layer or taken out of the
// simulation). Destroying a collider or body drops its pairs without an Exit.
struct TriggerEvent2D {
    TriggerPhase2D phase = TriggerPhase2D::Enter;
    // When both colliders are triggers, `trigger` is the one with the lower index.
    ColliderId trigger;
    BodyId triggerBody;
    ColliderId other;
    BodyId otherBody;
};

// Notices recorded during a step, in a deterministic order; handed over by PhysicsWorld2D::TakeEvents.
struct PhysicsEvents2D {
    std::vector<ContactEvent2D> contacts;
    std::vector<TriggerEvent2D> triggers;

    void Clear() {
        contacts.clear();
        triggers.clear();
    }
    bool Empty() const { return contacts.empty() && triggers.empty(); }
};

}  // namespace Engine
