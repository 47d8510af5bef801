#include "engine/physics/Rigidbody2D.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
BodyType2D ToWorld(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return BodyType2D::Dynamic;
        case RigidbodyType2D::Kinematic: return BodyType2D::Kinematic;
        case RigidbodyType2D::Static: return BodyType2D::Static;
    }
    return BodyType2D::Dynamic;
}
PhysicsWorld2D* World() {
    auto* system = Physics2DSystem::TryCurrent();
    return system ? &system->World() : nullptr;
}
// Exactly the same value, down to the sign of a zero.
bool SameBits(Vector2 a, Vector2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}
}  // namespace

Rigidbody2D::Rigidbody2D() { DisableFrameCalls(); }

Rigidbody2D::~Rigidbody2D() {
    if (auto* system = Physics2DSystem::TryCurrent()) {
        system->Unregister(*this);
        system->World().DestroyBody(body_);
    }
}

void Rigidbody2D::Awake() {
    auto& system = Physics2DSystem::Current();
    BodyDef2D def;
    def.type = ToWorld(type_);
    def.position = transform().Position();
    def.rotation = transform().Rotation();
    def.mass = mass_;
    def.gravityScale = gravityScale_;
    def.simulated = false;  // until enabled
    def.userData = this;
    body_ = system.World().CreateBody(def);
    velocity_ = system.World().GetVelocity(body_);
    velocityPending_ = false;
    syncedVersion_ = transform().Version();
    system.Register(*this);
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true)) c->Reattach();
}

void Rigidbody2D::OnEnable() {
    active_ = true;
    ApplySimulated();
}

void Rigidbody2D::OnDisable() {
    active_ = false;
    ApplySimulated();
}

void Rigidbody2D::OnDestroy() {
    auto* system = Physics2DSystem::TryCurrent();
    if (!system) return;
    system->Unregister(*this);
    const BodyId dying = body_;
    body_ = {};
    // When only the body goes, its colliders move to the next body up, or to bodies of their own;
    // when the whole object goes they go with it.
    if (!gameObject().IsDestroying())
        for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true)) c->Reattach();
    system->World().DestroyBody(dying);
    velocity_ = {};
    velocityPending_ = false;
}

void Rigidbody2D::ApplySimulated() {
    auto* w = World();
    if (!w) return;
    // Back in the simulation, the body first takes the place its transform moved to meanwhile.
    if (InSimulation()) SyncPose(*w);
    w->SetSimulated(body_, InSimulation());
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (auto* w = World()) {
        PushVelocity(*w);
        w->SetBodyType(body_, ToWorld(type));
        velocity_ = w->GetVelocity(body_);
    }
}

Vector2 Rigidbody2D::Velocity() const { return World() ? velocity_ : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    auto* system = Physics2DSystem::TryCurrent();
    // The world keeps static bodies still and has no velocity for a body not made yet.
    if (!system || body_.IsNull() || type_ == RigidbodyType2D::Static || SameBits(velocity, velocity_)) return;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        Log::Warning("Rigidbody2D: ignored a non-finite velocity");
        return;
    }
    velocity_ = velocity;
    if (physicsSlot_ == kUnlisted) {
        system->World().SetVelocity(body_, velocity);
    } else if (!velocityPending_) {
        velocityPending_ = true;
        system->Moved(*this);
    }
}

void Rigidbody2D::PushVelocity(PhysicsWorld2D& world) {
    if (!velocityPending_) return;
    velocityPending_ = false;
    world.SetVelocity(body_, velocity_);
}

float Rigidbody2D::AngularVelocity() const {
    auto* w = World();
    return w ? w->GetAngularVelocity(body_) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (auto* w = World()) w->SetAngularVelocity(body_, degreesPerSecond);
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f)) {
        Log::Warning("Rigidbody2D: a mass must be above 0");
        return;
    }
    mass_ = mass;
    if (auto* w = World()) w->SetMass(body_, mass);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (auto* w = World()) w->SetGravityScale(body_, scale);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    ApplySimulated();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    auto* w = World();
    if (!w) return;
    if (mode == ForceMode2D::Force) {
        w->AddForce(body_, force);
    } else if (type_ == RigidbodyType2D::Dynamic) {
        SetVelocity(velocity_ + force / mass_);
    }
}

void Rigidbody2D::AddTorque(float torque) {
    if (auto* w = World()) w->AddTorque(body_, torque);
}

Vector2 Rigidbody2D::Position() const {
    auto* w = World();
    if (!w) return transform().Position().XY();
    if (!InSimulation()) SyncPose(*w);
    return w->GetPosition(body_);
}

float Rigidbody2D::Rotation() const {
    auto* w = World();
    if (!w) return transform().Rotation();
    if (!InSimulation()) SyncPose(*w);
    return w->GetRotation(body_);
}

void Rigidbody2D::SyncFromTransform(PhysicsWorld2D& world) {
    PushVelocity(world);
    if (InSimulation()) SyncPose(world);
}

void Rigidbody2D::SyncPose(PhysicsWorld2D& world) const {
    const std::uint64_t v = transform().Version();
    if (v == syncedVersion_) return;
    syncedVersion_ = v;
    world.SetPose(body_, transform().Position(), transform().Rotation());
}

void Rigidbody2D::OnWatchedTransformChanged() {
    // A body out of the simulation takes its place when it returns or is asked (see SyncPose):
    // its moves alone leave nothing to do at the next step.
    if (!InSimulation() && !velocityPending_) return;
    if (auto* system = Physics2DSystem::TryCurrent()) system->Moved(*this);
}

void Rigidbody2D::SyncToTransform(PhysicsWorld2D& world) {
    // Out of the simulation, the world has not moved it.
    if (type_ == RigidbodyType2D::Static || !InSimulation()) return;
    Vector2 p, v;
    float r = 0.0f;
    if (!world.GetSimulatedMotion(body_, p, r, v)) return;
    velocity_ = v;
    Transform& t = transform();
    const Vector3 current = t.Position();
    if (current.x == p.x && current.y == p.y && t.Rotation() == r) return;
    // Made by this body: neither it nor its colliders (their poses on it stay) take it for a move.
    t.SetPositionAndRotation({p.x, p.y, current.z}, r, this);
    syncedVersion_ = t.Version();
}

}  // namespace Engine
