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
    // Where the world has the body: for a body in the simulation, as of the last step (or the
    // last move by code reaching it); one out of the simulation stands where its transform is.
    Vector2 Position() const;
    float Rotation() const;

    // Engine use.
    BodyId Id() const { return body_; }
    // Moves made by code reach the world at the next step. The world does not see a body out of
    // the simulation, so its moves wait until it returns or its place is asked for.
    // A velocity set by code reaches the world then too.
    void SyncFromTransform(PhysicsWorld2D& world);
    // Brings the body's place in the world up to its transform now, when it lags.
    void SyncPose(PhysicsWorld2D& world) const;
    void SyncToTransform(PhysicsWorld2D& world);
    void OnWatchedTransformChanged() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplySimulated();
    bool InSimulation() const { return simulated_ && active_; }
    void PushVelocity(PhysicsWorld2D& world);

    BodyId body_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool simulated_ = true;
    bool active_ = false;
    // The transform's version the world's pose of the body was taken from.
    mutable std::uint64_t syncedVersion_ = ~0ull;
    // The body's velocity, kept here so that game code reading and setting it each frame need not
    // reach into the world: every change the world makes is copied back here (in a step's
    // write-back, or at once after a call), and one set by code reaches the world before the next
    // step (pending until then).
    Vector2 velocity_;
    bool velocityPending_ = false;

    friend class Physics2DSystem;
    // Where the physics system lists this component, and among the moved ones; kUnlisted while
    // it does not.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t physicsSlot_ = kUnlisted;
    std::size_t movedSlot_ = kUnlisted;
};

}  // namespace Engine
