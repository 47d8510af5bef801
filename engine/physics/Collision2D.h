#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider toward the receiver.
    Vector2 normal;
};

// What a collision notice tells its receiver. Transient: valid during the notice only.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other's body, if it has one
    GameObject* gameObject = nullptr;     // the other object
    Transform* transform = nullptr;
    ContactPoint2D contact;
    // The other's velocity minus the receiver's, after the step.
    Vector2 relativeVelocity;

    // One contact per notice.
    int contactCount() const { return 1; }
    const ContactPoint2D& GetContact(int) const { return contact; }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    // The cast circle's centre at the hit.
    Vector2 centroid;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
