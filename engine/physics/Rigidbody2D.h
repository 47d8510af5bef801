#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes2D.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: over one physics step, velocity changes by force * step / mass. Impulse: at once by force / mass.
enum class ForceMode2D { Force, Impulse };

class PhysicsWorld2D;

// A body of the engine's physics world, following its object's transform: code that moves the
// transform teleports the body at the next physics step, and the step writes moving bodies back.
// Colliders on this object and its children attach to it.
class Rigidbody2D final : public Component, public TransformWatcher {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Off: the body neither moves nor touches anything.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque);
    Vector2 Position() const;
    float Rotation() const;

    // Engine use.
    BodyId Id() const { return body_; }
    void SyncFromTransform(PhysicsWorld2D& world);
    void SyncToTransform(PhysicsWorld2D& world);
    void OnWatchedTransformChanged() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplySimulated();

    BodyId body_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool simulated_ = true;
    bool active_ = false;
    std::uint64_t syncedVersion_ = ~0ull;

    friend class Physics2DSystem;
    // Where the physics system lists this component, and among the moved ones; kUnlisted while
    // it does not.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t physicsSlot_ = kUnlisted;
    std::size_t movedSlot_ = kUnlisted;
};

}  // namespace Engine
