/*
 * Holds bodies and their colliders in slot arrays, with the colliders of a body chained by index,
 * and advances them in fixed steps. Setters store a value and, where it matters, raise a dirty
 * flag; Sync later rebuilds the ball, collider and trigger lists and then the grid, before a step
 * or a cast reads them. A step moves ordinary bodies first, then sweeps the balls (dynamic bodies
 * with a single solid circle) against the grid, solves ball against ball, and compares trigger
 * overlaps with those of the step before. Notices pile up in events_ until TakeEvents hands them
 * over.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

using Geometry2D::SweepHit;
using Geometry2D::WorldShape;

// Penetration below this (world units) is float noise left by a contact, not an overlap to undo.
constexpr float kLinearSlop = 1e-5f;
// Each pass undoes the deepest overlap and then measures again, so a ball wedged into a corner can
// be pushed out of one wall and then the other. An overlap left after the last pass stays for the
// sweep and the next step.
constexpr int kDepenetrationPasses = 4;
// Longest cast, in world units; longer and infinite casts are cut to it.
constexpr float kMaxCastDistance = 1e6f;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Exact at multiples of 90 degrees, so axis-aligned boxes stay exactly axis-aligned.
void CosSinDegrees(float degrees, float& c, float& s) {
    // fmod keeps the sign of its input, so negative angles are lifted into 0..360 before the exact
    // cases are tested: -90 becomes 270 and gives (0, -1), and 450 becomes 90 and gives (0, 1).
    double a = std::fmod(static_cast<double>(degrees), 360.0);
    if (a < 0.0) a += 360.0;
    if (a == 0.0) {
        c = 1.0f, s = 0.0f;
    } else if (a == 90.0) {
        c = 0.0f, s = 1.0f;
    } else if (a == 180.0) {
        c = -1.0f, s = 0.0f;
    } else if (a == 270.0) {
        c = 0.0f, s = -1.0f;
    } else {
        const double r = a * 0.017453292519943295;
        c = static_cast<float>(std::cos(r));
        s = static_cast<float>(std::sin(r));
    }
}

// Turns v counter-clockwise by the angle whose cosine and sine are given; with c = 0 and s = 1,
// (1, 0) becomes (0, 1).
Vector2 Rotate(Vector2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

// Box around a circle of radius r travelling from a to b. Passing the same point twice gives the
// box of a circle at rest.
Bounds2D CircleBounds(Vector2 a, Vector2 b, float r) {
    return {{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r}, {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

// The trigger sits in the high half, so sorted keys are ordered by trigger and then by the other
// collider. UpdateTriggers splits the key the same way; trigger 2 with collider 5 gives
// 0x0000000200000005.
std::uint64_t PairKey(std::uint32_t trigger, std::uint32_t other) {
    return (static_cast<std::uint64_t>(trigger) << 32) | other;
}

}  // namespace

// Every layer starts out colliding with every layer, its own included.
PhysicsWorld2D::PhysicsWorld2D() {
    std::fill(std::begin(collisionMask_), std::end(collisionMask_), kAllLayers);
}

// ---- settings

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    if (!Finite(gravity)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite gravity");
        return;
    }
    gravity_ = gravity;
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        Log::Warning("PhysicsWorld2D: layer pair ({}, {}) out of range 0..31", layerA, layerB);
        return;
    }
    // The matrix is kept symmetric by writing both rows, so a test may start from either layer.
    // The unsigned 1 keeps the shift defined for layer 31.
    const std::uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        collisionMask_[layerA] &= ~bitB;
        collisionMask_[layerB] &= ~bitA;
    } else {
        collisionMask_[layerA] |= bitB;
        collisionMask_[layerB] |= bitA;
    }
    // RefreshTopology works out from this matrix whether two balls can meet at all. Trigger pairs
    // that the change separates are not found again in the next step and so get their Exit there.
    topologyDirty_ = true;
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return !LayersCollide(layerA, layerB);
}

std::uint32_t PhysicsWorld2D::GetLayerCollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? collisionMask_[layer] : 0u;
}

void PhysicsWorld2D::SetGridCellSize(float size) {
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // sizes.
    if (!(size > 0.0f) || !Finite(size)) {
        Log::Warning("PhysicsWorld2D: grid cell size must be above 0");
        return;
    }
    cellSize_ = size;
    gridDirty_ = true;
}

// ---- lookup

PhysicsWorld2D::Body* PhysicsWorld2D::FindBody(BodyId id) {
    // An id is good while its slot is alive and still has the same generation, so ids of a
    // destroyed body fail even after the slot is reused. The pointer goes into a vector that
    // CreateBody may grow, so it must not be kept across a creation.
    if (id.index >= bodies_.size()) return nullptr;
    Body& b = bodies_[id.index];
    return b.alive && b.generation == id.generation ? &b : nullptr;
}

const PhysicsWorld2D::Body* PhysicsWorld2D::FindBody(BodyId id) const {
    // Shares the lookup above, which changes nothing itself; the result is const again for the
    // caller.
    return const_cast<PhysicsWorld2D*>(this)->FindBody(id);
}

PhysicsWorld2D::Collider* PhysicsWorld2D::FindCollider(ColliderId id) {
    if (id.index >= colliders_.size()) return nullptr;
    Collider& c = colliders_[id.index];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}

const PhysicsWorld2D::Collider* PhysicsWorld2D::FindCollider(ColliderId id) const {
    return const_cast<PhysicsWorld2D*>(this)->FindCollider(id);
}

bool PhysicsWorld2D::IsValid(BodyId body) const { return FindBody(body) != nullptr; }
bool PhysicsWorld2D::IsValid(ColliderId collider) const { return FindCollider(collider) != nullptr; }

// ---- bodies

BodyId PhysicsWorld2D::CreateBody(const BodyDef2D& def) {
    // Freed slots are reused before the array grows, so the indices of living bodies never shift.
    std::uint32_t index;
    if (!freeBodies_.empty()) {
        index = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    Body& b = bodies_[index];
    // The generation has to survive the reset of the slot: it was raised when the previous body
    // was destroyed, and that is what keeps the old ids invalid.
    const std::uint32_t generation = b.generation;
    b = Body{};
    b.generation = generation;
    b.alive = true;
    b.type = def.type;
    b.simulated = def.simulated;
    b.userData = def.userData;
    if (Finite(def.position)) b.position = def.position;
    if (Finite(def.rotation)) b.rotation = def.rotation;
    // The cosine and sine are cached beside the rotation and must change with it. Whatever writes
    // rotation has to refresh them, or the colliders would be placed at the old angle.
    CosSinDegrees(b.rotation, b.cosine, b.sine);
    // A static body keeps zero velocity, here as in the setters, so contact notices report it as
    // standing still.
    if (def.type != BodyType2D::Static) {
        if (Finite(def.velocity)) b.velocity = def.velocity;
        if (Finite(def.angularVelocity)) b.angularVelocity = def.angularVelocity;
    }
    // Mass is a divisor for forces and impulses, so it is kept finite and above zero from here on.
    b.mass = def.mass > 0.0f && Finite(def.mass) ? def.mass : 1.0f;
    b.gravityScale = Finite(def.gravityScale) ? def.gravityScale : 1.0f;
    if (!Finite(def.position) || !Finite(def.rotation) || !Finite(def.velocity) || !Finite(def.angularVelocity) ||
        !(def.mass > 0.0f) || !Finite(def.mass) || !Finite(def.gravityScale)) {
        Log::Warning("PhysicsWorld2D: body created with invalid values; defaults used for them");
    }
    topologyDirty_ = true;
    return {index, b.generation};
}

// The colliders go first, while the body still holds the chain that RemoveCollider unlinks them
// from. A stale or null id is ignored, so destroying twice does no harm.
void PhysicsWorld2D::DestroyBody(BodyId id) {
    Body* b = FindBody(id);
    if (!b) return;
    while (b->firstCollider != kNone) RemoveCollider(b->firstCollider);
    b->alive = false;
    // Generation 0 marks a null id, so the counter wraps from its highest value to 1.
    b->generation = b->generation == 0xFFFFFFFFu ? 1u : b->generation + 1;
    freeBodies_.push_back(id.index);
    topologyDirty_ = true;
}

BodyType2D PhysicsWorld2D::GetBodyType(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->type : BodyType2D::Static;
}

// A change to static drops the motion and the gathered forces, so none of it comes back if the
// body is made dynamic again later. The lists are rebuilt because only a dynamic body can be a
// ball.
void PhysicsWorld2D::SetBodyType(BodyId id, BodyType2D type) {
    Body* b = FindBody(id);
    if (!b || b->type == type) return;
    b->type = type;
    if (type == BodyType2D::Static) {
        b->velocity = {};
        b->angularVelocity = 0.0f;
        b->force = {};
        b->torque = 0.0f;
    }
    topologyDirty_ = true;
}

Vector2 PhysicsWorld2D::GetPosition(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->position : Vector2{};
}

// Stores the position but does not mark the shapes; the caller must follow a true result with
// PosePlaced. Keeping the two apart lets SetPose change position and rotation and mark them once.
bool PhysicsWorld2D::PlacePosition(Body& b, Vector2 position) {
    if (!Finite(position)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite position");
        return false;
    }
    b.position = position;
    return true;
}

bool PhysicsWorld2D::PlaceRotation(Body& b, float degrees) {
    if (!Finite(degrees)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite rotation");
        return false;
    }
    // An unchanged angle skips the trigonometry but still counts as accepted.
    if (degrees != b.rotation) {
        b.rotation = degrees;
        CosSinDegrees(degrees, b.cosine, b.sine);
    }
    return true;
}

void PhysicsWorld2D::SetPosition(BodyId id, Vector2 position) {
    Body* b = FindBody(id);
    if (b && PlacePosition(*b, position)) PosePlaced(*b);
}

float PhysicsWorld2D::GetRotation(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->rotation : 0.0f;
}

void PhysicsWorld2D::SetRotation(BodyId id, float degrees) {
    Body* b = FindBody(id);
    if (b && PlaceRotation(*b, degrees)) PosePlaced(*b);
}

void PhysicsWorld2D::SetPose(BodyId id, Vector2 position, float degrees) {
    Body* b = FindBody(id);
    if (!b) return;
    const bool moved = PlacePosition(*b, position);
    // PlaceRotation stands on the left so that it runs in either case; the other way round, a good
    // position would short-circuit the test and the rotation would not be set.
    if (PlaceRotation(*b, degrees) || moved) PosePlaced(*b);
}

// Reads pose and velocity with one lookup. On false, for a stale id or a body out of the
// simulation, the output arguments are left as they were.
bool PhysicsWorld2D::GetSimulatedMotion(BodyId id, Vector2& position, float& degrees, Vector2& velocity) const {
    const Body* b = FindBody(id);
    if (!b || !b->simulated) return false;
    position = b->position;
    degrees = b->rotation;
    velocity = b->velocity;
    return true;
}

Vector2 PhysicsWorld2D::GetVelocity(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->velocity : Vector2{};
}

void PhysicsWorld2D::SetVelocity(BodyId id, Vector2 velocity) {
    Body* b = FindBody(id);
    if (!b || b->type == BodyType2D::Static) return;
    if (!Finite(velocity)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite velocity");
        return;
    }
    b->velocity = velocity;
}

float PhysicsWorld2D::GetAngularVelocity(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->angularVelocity : 0.0f;
}

void PhysicsWorld2D::SetAngularVelocity(BodyId id, float degreesPerSecond) {
    Body* b = FindBody(id);
    if (!b || b->type == BodyType2D::Static) return;
    if (!Finite(degreesPerSecond)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite angular velocity");
        return;
    }
    b->angularVelocity = degreesPerSecond;
}

float PhysicsWorld2D::GetMass(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->mass : 0.0f;
}

void PhysicsWorld2D::SetMass(BodyId id, float mass) {
    Body* b = FindBody(id);
    if (!b) return;
    if (!(mass > 0.0f) || !Finite(mass)) {
        Log::Warning("PhysicsWorld2D: mass must be above 0; kept {}", b->mass);
        return;
    }
    b->mass = mass;
}

float PhysicsWorld2D::GetInertia(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? EffectiveInertia(*b) : 0.0f;
}

void PhysicsWorld2D::SetInertia(BodyId id, float inertia) {
    Body* b = FindBody(id);
    if (!b) return;
    // Zero is accepted and has a meaning: EffectiveInertia then derives the inertia from the
    // colliders.
    if (!(inertia >= 0.0f) || !Finite(inertia)) {
        Log::Warning("PhysicsWorld2D: inertia must not be negative");
        return;
    }
    b->inertia = inertia;
}

// A value set by hand wins. Otherwise the mass is spread over circles and boxes by area, and each
// part adds its own inertia plus its mass times the squared distance from the body's origin. Mass
// 2 with two 1 by 1 boxes at x = -1 and x = 1 gives each box mass 1 and 1/6 + 1, about 2.33 in
// total. Triggers and disabled colliders count too.
float PhysicsWorld2D::EffectiveInertia(const Body& b) const {
    if (b.inertia > 0.0f) return b.inertia;
    float area = 0.0f;
    for (std::uint32_t k = b.firstCollider; k != kNone; k = colliders_[k].next) {
        const Collider& c = colliders_[k];
        if (c.shape == ColliderShape2D::Circle) area += 3.14159265f * c.radius * c.radius;
        if (c.shape == ColliderShape2D::Box) area += c.size.x * c.size.y;
    }
    // Edges have no area, so a body made of edges, or without colliders, gets the inertia of a
    // unit square of its mass: (1 + 1) / 12 = 1/6. This also keeps the division by area below away
    // from zero.
    if (!(area > 0.0f)) return b.mass / 6.0f;
    float inertia = 0.0f;
    for (std::uint32_t k = b.firstCollider; k != kNone; k = colliders_[k].next) {
        const Collider& c = colliders_[k];
        const float d2 = c.offset.SqrMagnitude();
        if (c.shape == ColliderShape2D::Circle) {
            const float m = b.mass * 3.14159265f * c.radius * c.radius / area;
            inertia += m * (0.5f * c.radius * c.radius + d2);
        } else if (c.shape == ColliderShape2D::Box) {
            const float m = b.mass * c.size.x * c.size.y / area;
            inertia += m * ((c.size.x * c.size.x + c.size.y * c.size.y) / 12.0f + d2);
        }
    }
    return inertia > 0.0f ? inertia : b.mass / 6.0f;
}

float PhysicsWorld2D::GetGravityScale(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->gravityScale : 0.0f;
}

void PhysicsWorld2D::SetGravityScale(BodyId id, float scale) {
    Body* b = FindBody(id);
    if (!b) return;
    if (!Finite(scale)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite gravity scale");
        return;
    }
    b->gravityScale = scale;
}

bool PhysicsWorld2D::IsSimulated(BodyId id) const {
    const Body* b = FindBody(id);
    return b && b->simulated;
}

// Leaving the simulation takes the colliders out of the grid and lists at the next Sync, which
// ends their trigger pairs with an Exit in the following step. The body keeps its velocity
// meanwhile.
void PhysicsWorld2D::SetSimulated(BodyId id, bool simulated) {
    Body* b = FindBody(id);
    if (!b || b->simulated == simulated) return;
    b->simulated = simulated;
    PosePlaced(*b);
    topologyDirty_ = true;
}

void PhysicsWorld2D::AddForce(BodyId id, Vector2 force) {
    Body* b = FindBody(id);
    if (!b) return;
    if (!Finite(force)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite force");
        return;
    }
    // Forces add up until the next step, which uses them once and clears them. To push steadily,
    // the caller must add the force again before each step.
    b->force += force;
}

void PhysicsWorld2D::AddTorque(BodyId id, float torque) {
    Body* b = FindBody(id);
    if (!b) return;
    if (!Finite(torque)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite torque");
        return;
    }
    b->torque += torque;
}

void* PhysicsWorld2D::GetBodyUserData(BodyId id) const {
    const Body* b = FindBody(id);
    return b ? b->userData : nullptr;
}

void PhysicsWorld2D::SetBodyUserData(BodyId id, void* userData) {
    if (Body* b = FindBody(id)) b->userData = userData;
}

// Shapes are only marked here and recomputed by Sync, so several moves between steps cost one
// update. A ball without other enabled colliders has nothing in the grid and leaves it valid. If
// indexedCount is out of date, topologyDirty_ is set as well, and that forces a grid rebuild
// anyway.
void PhysicsWorld2D::PosePlaced(Body& b) {
    for (std::uint32_t k = b.firstCollider; k != kNone; k = colliders_[k].next) colliders_[k].shapeDirty = true;
    if (b.indexedCount > 0) gridDirty_ = true;
}

// ---- colliders

ColliderId PhysicsWorld2D::AddCollider(BodyId bodyId, const ColliderDef2D& def, ColliderShape2D shape) {
    Body* b = FindBody(bodyId);
    if (!b) {
        Log::Warning("PhysicsWorld2D: collider not created: its body does not exist");
        return {};
    }
    std::uint32_t index;
    if (!freeColliders_.empty()) {
        index = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    // Taken after the array may have grown, since growing it would leave an earlier reference
    // dangling.
    Collider& c = colliders_[index];
    const std::uint32_t generation = c.generation;
    // The point buffers are carried over the reset so that a reused slot keeps their memory; they
    // are emptied again below, so no old points remain.
    std::vector<Vector2> points = std::move(c.points);
    std::vector<Vector2> worldPoints = std::move(c.worldPoints);
    c = Collider{};
    c.points = std::move(points);
    c.points.clear();
    c.worldPoints = std::move(worldPoints);
    c.worldPoints.clear();
    c.generation = generation;
    c.alive = true;
    c.body = bodyId.index;
    c.shape = shape;
    c.offset = Finite(def.offset) ? def.offset : Vector2{};
    c.angle = Finite(def.angle) ? def.angle : 0.0f;
    c.enabled = def.enabled;
    c.isTrigger = def.isTrigger;
    c.userData = def.userData;
    if (def.layer >= 0 && def.layer < kLayerCount) {
        c.layer = def.layer;
    } else {
        Log::Warning("PhysicsWorld2D: collider layer {} out of range 0..31; layer 0 used", def.layer);
    }
    c.bounciness = Finite(def.bounciness) ? std::clamp(def.bounciness, 0.0f, 1.0f) : 1.0f;
    c.friction = Finite(def.friction) ? std::max(def.friction, 0.0f) : 0.0f;
    // Appended at the tail, so the chain keeps creation order, and lastCollider avoids walking it.
    if (b->lastCollider == kNone) {
        b->firstCollider = index;
    } else {
        colliders_[b->lastCollider].next = index;
    }
    b->lastCollider = index;
    topologyDirty_ = true;
    return {index, c.generation};
}

ColliderId PhysicsWorld2D::CreateCircle(BodyId body, const ColliderDef2D& def, float radius) {
    const ColliderId id = AddCollider(body, def, ColliderShape2D::Circle);
    // The size goes through the setter, so it gets the same checks as a later change: a non-finite
    // radius is refused with a warning and the collider keeps its starting one.
    if (!id.IsNull()) SetRadius(id, radius);
    return id;
}

ColliderId PhysicsWorld2D::CreateBox(BodyId body, const ColliderDef2D& def, Vector2 size) {
    const ColliderId id = AddCollider(body, def, ColliderShape2D::Box);
    if (!id.IsNull()) SetBoxSize(id, size);
    return id;
}

ColliderId PhysicsWorld2D::CreateEdge(BodyId body, const ColliderDef2D& def, std::span<const Vector2> points) {
    const ColliderId id = AddCollider(body, def, ColliderShape2D::Edge);
    if (!id.IsNull()) SetEdgePoints(id, points);
    return id;
}

// The chain has links in one direction, so it is walked to find the predecessor. Removing 5 from
// 3, 5, 7 links 3 to 7; removing 7 also moves lastCollider back to 5, and removing a lone collider
// sets both ends to kNone.
void PhysicsWorld2D::RemoveCollider(std::uint32_t index) {
    Collider& c = colliders_[index];
    Body& b = bodies_[c.body];
    std::uint32_t prev = kNone;
    for (std::uint32_t k = b.firstCollider; k != kNone; prev = k, k = colliders_[k].next) {
        if (k != index) continue;
        if (prev == kNone) {
            b.firstCollider = c.next;
        } else {
            colliders_[prev].next = c.next;
        }
        if (b.lastCollider == index) b.lastCollider = prev;
        break;
    }
    // The pairs are dropped rather than ended, so destroying a collider sends no Exit.
    PurgePairs(index);
    c.alive = false;
    c.next = kNone;
    c.generation = c.generation == 0xFFFFFFFFu ? 1u : c.generation + 1;
    freeColliders_.push_back(index);
    topologyDirty_ = true;
}

void PhysicsWorld2D::DestroyCollider(ColliderId id) {
    if (FindCollider(id)) RemoveCollider(id.index);
}

void PhysicsWorld2D::PurgePairs(std::uint32_t index) {
    // Dropped in one pass at the next trigger update: until then nothing reads the pairs, and a
    // collider that takes over the index meanwhile has no pair of its own yet.
    if (!pairs_.empty()) purgedColliders_.push_back(index);
}

void PhysicsWorld2D::DropPurgedPairs() {
    if (purgedColliders_.empty()) return;
    // Sorted for the binary search below. An index may be listed twice if its slot was reused and
    // freed again, which does no harm. erase_if keeps the order of pairs_, and the merge in
    // UpdateTriggers depends on that order.
    std::sort(purgedColliders_.begin(), purgedColliders_.end());
    auto purged = [&](std::uint32_t index) {
        return std::binary_search(purgedColliders_.begin(), purgedColliders_.end(), index);
    };
    std::erase_if(pairs_, [&](std::uint64_t key) {
        return purged(static_cast<std::uint32_t>(key >> 32)) || purged(static_cast<std::uint32_t>(key));
    });
    purgedColliders_.clear();
}

// For changes of geometry or of membership in the grid. Bounciness and friction are read straight
// from the collider at each bounce and need no mark.
void PhysicsWorld2D::ColliderChanged(Collider& c) {
    c.shapeDirty = true;
    gridDirty_ = true;
}

BodyId PhysicsWorld2D::GetBody(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? BodyIdOf(c->body) : BodyId{};
}

ColliderShape2D PhysicsWorld2D::GetShape(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->shape : ColliderShape2D::Circle;
}

bool PhysicsWorld2D::IsEnabled(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c && c->enabled;
}

void PhysicsWorld2D::SetEnabled(ColliderId id, bool enabled) {
    Collider* c = FindCollider(id);
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    ColliderChanged(*c);
    // Switching one collider can change how the whole body moves: a dynamic body with two solid
    // circles is not a ball, but becomes one when either is disabled. The trigger flag has the
    // same effect.
    topologyDirty_ = true;
}

bool PhysicsWorld2D::IsTrigger(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c && c->isTrigger;
}

void PhysicsWorld2D::SetTrigger(ColliderId id, bool isTrigger) {
    Collider* c = FindCollider(id);
    if (!c || c->isTrigger == isTrigger) return;
    c->isTrigger = isTrigger;
    ColliderChanged(*c);
    topologyDirty_ = true;
}

int PhysicsWorld2D::GetLayer(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->layer : 0;
}

void PhysicsWorld2D::SetLayer(ColliderId id, int layer) {
    Collider* c = FindCollider(id);
    if (!c) return;
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("PhysicsWorld2D: collider layer {} out of range 0..31; kept {}", layer, c->layer);
        return;
    }
    c->layer = layer;
    // The shape stays as it is, but the set of layers that hold balls must be worked out again.
    topologyDirty_ = true;
}

Vector2 PhysicsWorld2D::GetOffset(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->offset : Vector2{};
}

float PhysicsWorld2D::GetAngle(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->angle : 0.0f;
}

void PhysicsWorld2D::SetLocalPose(ColliderId id, Vector2 offset, float angle) {
    Collider* c = FindCollider(id);
    if (!c) return;
    // One bad value refuses the whole pose, so offset and angle are never half updated.
    if (!Finite(offset) || !Finite(angle)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite collider pose");
        return;
    }
    c->offset = offset;
    c->angle = angle;
    ColliderChanged(*c);
}

float PhysicsWorld2D::GetBounciness(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->bounciness : 0.0f;
}

void PhysicsWorld2D::SetBounciness(ColliderId id, float bounciness) {
    Collider* c = FindCollider(id);
    // The upper limit of 1 means that a bounce gives back at most the speed it took. Non-finite
    // values are dropped without a warning.
    if (c && Finite(bounciness)) c->bounciness = std::clamp(bounciness, 0.0f, 1.0f);
}

float PhysicsWorld2D::GetFriction(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->friction : 0.0f;
}

void PhysicsWorld2D::SetFriction(ColliderId id, float friction) {
    Collider* c = FindCollider(id);
    if (c && Finite(friction)) c->friction = std::max(friction, 0.0f);
}

void* PhysicsWorld2D::GetUserData(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c ? c->userData : nullptr;
}

void PhysicsWorld2D::SetUserData(ColliderId id, void* userData) {
    if (Collider* c = FindCollider(id)) c->userData = userData;
}

float PhysicsWorld2D::GetRadius(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c && c->shape == ColliderShape2D::Circle ? c->radius : 0.0f;
}

void PhysicsWorld2D::SetRadius(ColliderId id, float radius) {
    Collider* c = FindCollider(id);
    if (!c || c->shape != ColliderShape2D::Circle) return;
    if (!Finite(radius)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite radius");
        return;
    }
    // The size without its sign, so that areas, bounds and sweeps can count on a radius of at
    // least zero.
    c->radius = std::fabs(radius);
    ColliderChanged(*c);
}

Vector2 PhysicsWorld2D::GetBoxSize(ColliderId id) const {
    const Collider* c = FindCollider(id);
    return c && c->shape == ColliderShape2D::Box ? c->size : Vector2{};
}

void PhysicsWorld2D::SetBoxSize(ColliderId id, Vector2 size) {
    Collider* c = FindCollider(id);
    if (!c || c->shape != ColliderShape2D::Box) return;
    if (!Finite(size)) {
        Log::Warning("PhysicsWorld2D: ignored a non-finite box size");
        return;
    }
    c->size = {std::fabs(size.x), std::fabs(size.y)};
    ColliderChanged(*c);
}

// A view of the collider's own points, in its local space. It must not be held across
// SetEdgePoints or the end of the collider.
std::span<const Vector2> PhysicsWorld2D::GetEdgePoints(ColliderId id) const {
    const Collider* c = FindCollider(id);
    if (!c || c->shape != ColliderShape2D::Edge) return {};
    return c->points;
}

void PhysicsWorld2D::SetEdgePoints(ColliderId id, std::span<const Vector2> points) {
    Collider* c = FindCollider(id);
    if (!c || c->shape != ColliderShape2D::Edge) return;
    if (!std::all_of(points.begin(), points.end(), [](Vector2 p) { return Finite(p); })) {
        Log::Warning("PhysicsWorld2D: ignored edge points with non-finite values");
        return;
    }
    c->points.assign(points.begin(), points.end());
    ColliderChanged(*c);
}

// The offset turns with the body alone, while box axes and edge points turn by the body's and the
// collider's angle together. A body at (10, 0) turned by 90 degrees puts a collider with offset
// (1, 0) at (10, 1). For an edge the result views the buffer passed in, which must be non-null and
// outlive the shape.
WorldShape PhysicsWorld2D::PlaceShape(const Collider& c, const Body& b, std::vector<Vector2>* worldPoints) const {
    WorldShape w;
    w.type = c.shape;
    w.center = b.position + Rotate(c.offset, b.cosine, b.sine);
    float cs = b.cosine, sn = b.sine;
    // Without an angle of its own the collider takes the body's cached cosine and sine, so the
    // common case needs no trigonometry.
    if (c.angle != 0.0f) CosSinDegrees(b.rotation + c.angle, cs, sn);
    switch (c.shape) {
        case ColliderShape2D::Circle:
            w.radius = c.radius;
            break;
        case ColliderShape2D::Box:
            w.axisX = {cs, sn};
            w.axisY = {-sn, cs};
            w.half = c.size * 0.5f;
            break;
        case ColliderShape2D::Edge:
            worldPoints->resize(c.points.size());
            for (std::size_t i = 0; i < c.points.size(); ++i) (*worldPoints)[i] = w.center + Rotate(c.points[i], cs, sn);
            w.points = *worldPoints;
            break;
    }
    return w;
}

void PhysicsWorld2D::UpdateWorldShape(std::uint32_t index) const {
    Collider& c = colliders_[index];
    // The cached shape of an edge views the collider's own worldPoints, so both are refreshed
    // together.
    c.world = PlaceShape(c, bodies_[c.body], &c.worldPoints);
    c.bounds = Geometry2D::ComputeBounds(c.world);
    c.shapeDirty = false;
}

Bounds2D PhysicsWorld2D::GetBounds(ColliderId id) const {
    const Collider* c = FindCollider(id);
    if (!c) return {};
    std::vector<Vector2> points;
    // Placed afresh from the current pose instead of read from the cache, so the answer is right
    // before the next Sync and also for balls, whose cached shape is not kept up to date. The
    // local points live until the bounds are computed.
    return Geometry2D::ComputeBounds(PlaceShape(*c, bodies_[c->body], &points));
}

// ---- broad phase

void PhysicsWorld2D::RefreshTopology() const {
    // Rebuilds the derived lists from scratch. The first loop decides for each body whether it is
    // a ball; the second relies on that to leave ball colliders out of the lists.
    balls_.clear();
    indexed_.clear();
    triggers_.clear();
    ballLayers_ = 0;
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& b = bodies_[i];
        std::uint32_t ball = kNone;
        std::uint32_t indexed = 0;
        if (b.alive && b.simulated) {
            if (b.type == BodyType2D::Dynamic) {
                std::uint32_t solid = kNone;
                int solids = 0;
                for (std::uint32_t k = b.firstCollider; k != kNone; k = colliders_[k].next) {
                    const Collider& c = colliders_[k];
                    if (!c.enabled || c.isTrigger) continue;
                    ++solids;
                    solid = k;
                }
                // A ball has exactly one enabled solid collider and it is a circle; extra triggers
                // on it are allowed and ride along. Dynamic bodies of other make-up are moved by
                // IntegrateBodies without being stopped by what they meet.
                if (solids == 1 && colliders_[solid].shape == ColliderShape2D::Circle) {
                    ball = solid;
                    balls_.push_back(i);
                    ballLayers_ |= 1u << colliders_[solid].layer;
                }
            }
            for (std::uint32_t k = b.firstCollider; k != kNone; k = colliders_[k].next) {
                if (!colliders_[k].enabled || k == ball) continue;
                ++indexed;
            }
        }
        // Written only when changed: most bodies keep theirs, and their memory stays clean.
        if (b.ballCollider != ball) b.ballCollider = ball;
        // Tells PosePlaced and MoveBall whether moving this body puts anything in the grid out of
        // date.
        if (b.indexedCount != indexed) b.indexedCount = indexed;
    }
    for (std::uint32_t k = 0; k < colliders_.size(); ++k) {
        const Collider& c = colliders_[k];
        if (!c.alive || !c.enabled) continue;
        const Body& b = bodies_[c.body];
        if (!b.simulated || k == b.ballCollider) continue;
        indexed_.push_back(k);
        if (c.isTrigger) triggers_.push_back(k);
    }
    ballPairsPossible_ = false;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // True when a layer holding balls collides with a layer holding balls, possibly the same
        // one. With balls on layer 2 alone, ballLayers_ is 4 and the test is whether row 2 has bit
        // 2 set. If it stays false, the step skips the pair phase.
        if (((ballLayers_ >> layer) & 1u) && (collisionMask_[layer] & ballLayers_)) ballPairsPossible_ = true;
    }
}

void PhysicsWorld2D::Sync() const {
    // Lists come before the grid, which is filled from them, so a change of topology forces a new
    // grid as well.
    if (topologyDirty_) {
        RefreshTopology();
        topologyDirty_ = false;
        gridDirty_ = true;
    }
    if (!gridDirty_) return;
    gridItems_.clear();
    for (std::uint32_t k : indexed_) {
        // Unmoved shapes keep their cached bounds. A collider outside the grid keeps its mark and
        // is brought up to date when it enters.
        if (colliders_[k].shapeDirty) UpdateWorldShape(k);
        gridItems_.push_back({colliders_[k].bounds, k});
    }
    grid_.Build(gridItems_, cellSize_);
    gridDirty_ = false;
}

// ---- step

void PhysicsWorld2D::Step(float dt) {
    // Zero, negative, NaN and infinite steps do nothing; forces added so far wait for the next
    // valid step.
    if (!(dt > 0.0f) || !Finite(dt)) return;
    // IntegrateBodies needs up-to-date ball flags to know which bodies to leave alone. The second
    // Sync puts the bodies it moved into the grid, so that the balls meet them where they are now.
    Sync();
    IntegrateBodies(dt);
    Sync();

    stepContacts_.clear();
    touching_.clear();
    if (ballPairsPossible_) {
        // The last straight stretch of each ball's path is kept for the pair phase, at the ball's
        // place in balls_.
        ballLegs_.resize(balls_.size());
        for (std::size_t k = 0; k < balls_.size(); ++k) MoveBall(balls_[k], dt, &ballLegs_[k]);
        SolveBallPairs(dt);
    } else {
        for (std::uint32_t bodyIndex : balls_) MoveBall(bodyIndex, dt, nullptr);
    }

    // Colliders riding on balls (sensors) have moved with them.
    Sync();
    UpdateTriggers();

    // Velocities are filled in last, because a ball may bounce again, off a wall or another ball,
    // after a contact was recorded. Notices of several steps add up until they are taken.
    for (ContactEvent2D& e : stepContacts_) {
        e.velocity = bodies_[e.body.index].velocity;
        e.otherVelocity = bodies_[e.otherBody.index].velocity;
        events_.contacts.push_back(e);
    }
}

void PhysicsWorld2D::TakeEvents(PhysicsEvents2D& out) {
    // Emptied before the swap, so the world goes on with the caller's old buffers and their memory
    // is reused from call to call.
    out.Clear();
    std::swap(out, events_);
}

void PhysicsWorld2D::IntegrateBodies(float dt) {
    for (Body& b : bodies_) {
        // Balls keep their force and torque here, since MoveBall applies them.
        if (!b.alive || b.ballCollider != kNone) continue;
        const Vector2 force = b.force;
        const float torque = b.torque;
        // Cleared before the tests below, so forces on static bodies or bodies out of the
        // simulation are dropped and do not build up for later.
        b.force = {};
        b.torque = 0.0f;
        if (!b.simulated || b.type == BodyType2D::Static) continue;
        if (b.type == BodyType2D::Dynamic) {
            // Velocity is updated first and the new one moves the body: from rest, with gravity
            // -10 and a step of 0.02, the speed becomes -0.2 and the move -0.004. Kinematic bodies
            // skip this and follow their set velocity.
            b.velocity += (gravity_ * b.gravityScale + force / b.mass) * dt;
            if (torque != 0.0f) b.angularVelocity += torque / EffectiveInertia(b) * dt * Mathf::Rad2Deg;
        }
        // A resting body leaves early without marking the grid, so a world at rest does not
        // rebuild it.
        if (b.velocity == Vector2{} && b.angularVelocity == 0.0f) continue;
        b.position += b.velocity * dt;
        if (b.angularVelocity != 0.0f) {
            b.rotation += b.angularVelocity * dt;
            CosSinDegrees(b.rotation, b.cosine, b.sine);
        }
        PosePlaced(b);
    }
}

// Fills the shared candidates_ list, replacing what was there. The ball's own body is left out so
// that it does not hit its own sensors; triggers stay in, and callers sort them out.
void PhysicsWorld2D::GatherCandidates(const Bounds2D& box, std::uint32_t layerMask, std::uint32_t ownBody) {
    candidates_.clear();
    grid_.Query(box, [&](const UniformGrid2D::Item& item) {
        const Collider& o = colliders_[item.id];
        if (o.body == ownBody || !((layerMask >> o.layer) & 1u)) return;
        candidates_.push_back(item.id);
    });
}

void PhysicsWorld2D::Reflect(Vector2& v, Vector2 n, const Collider& ball, const Collider& other) const {
    const float vn = Vector2::Dot(v, n);
    // Already moving away or along the surface: left alone, as reflecting it would send the ball
    // back in.
    if (vn >= 0.0f) return;
    // The bouncier of the two decides, while friction is the geometric mean, so one frictionless
    // side removes it altogether.
    const float e = std::max(ball.bounciness, other.bounciness);
    const float mu = std::sqrt(ball.friction * other.friction);
    if (e >= 1.0f && mu == 0.0f) {
        // Mirror image with the speed it had, so rounding never drifts the speed over many bounces.
        const double vx = v.x, vy = v.y, nx = n.x, ny = n.y;
        const double dn = vx * nx + vy * ny;
        const double rx = vx - 2.0 * dn * nx, ry = vy - 2.0 * dn * ny;
        const double rl = std::sqrt(rx * rx + ry * ry);
        if (rl <= 0.0) return;
        const double scale = std::sqrt(vx * vx + vy * vy) / rl;
        v = {static_cast<float>(rx * scale), static_cast<float>(ry * scale)};
        return;
    }
    // The part along the surface loses speed to friction and the part into it is turned round and
    // scaled. With v = (3, -4), n = (0, 1), e = 0.5 and mu = 0.1 the loss is 0.1 * 1.5 * 4 = 0.6,
    // which gives (2.4, 2).
    Vector2 vt = v - n * vn;
    if (mu > 0.0f) {
        const float length = vt.Magnitude();
        const float loss = mu * (1.0f + e) * -vn;
        // Friction can stop the slide but not reverse it.
        if (length > 0.0f) vt *= std::max(length - loss, 0.0f) / length;
    }
    v = vt - n * (vn * e);
}

void PhysicsWorld2D::RecordContact(std::uint32_t bodyIndex, std::uint32_t colliderIndex, std::uint32_t otherIndex,
                                   Vector2 point, Vector2 normal, std::vector<std::uint32_t>& hitThisStep) {
    // One notice per pair and step, however often the ball touches it in that step.
    if (std::find(hitThisStep.begin(), hitThisStep.end(), otherIndex) != hitThisStep.end()) return;
    // The first touch is the one kept, with its point and normal. Velocities are left for the end
    // of Step.
    hitThisStep.push_back(otherIndex);
    ContactEvent2D e;
    e.collider = ColliderIdOf(colliderIndex);
    e.body = BodyIdOf(bodyIndex);
    e.otherCollider = ColliderIdOf(otherIndex);
    e.otherBody = BodyIdOf(colliders_[otherIndex].body);
    e.point = point;
    e.normal = normal;
    stepContacts_.push_back(e);
}

void PhysicsWorld2D::Depenetrate(std::uint32_t bodyIndex, std::uint32_t colliderIndex, Vector2& center,
                                 Vector2& velocity, std::vector<std::uint32_t>& hitThisStep) {
    const Collider& ball = colliders_[colliderIndex];
    const float r = ball.radius;
    for (int pass = 0; pass < kDepenetrationPasses; ++pass) {
        // The direction to push when the shapes alone give none: back the way the ball came, or
        // straight up for a ball at rest.
        const Vector2 fallback = velocity == Vector2{} ? Vector2{0.0f, 1.0f} : (velocity * -1.0f).Normalized();
        // Starting at minus the slop makes shallower overlaps lose the comparison, so they count
        // as none.
        float deepest = -kLinearSlop;
        std::uint32_t worst = kNone;
        Vector2 worstNormal;
        for (std::uint32_t k : candidates_) {
            const Collider& o = colliders_[k];
            if (o.isTrigger || !Geometry2D::BoundsOverlap(o.bounds, CircleBounds(center, center, r))) continue;
            Vector2 n;
            const float sep = Geometry2D::CircleSeparation(center, r, o.world, fallback, n);
            if (sep < deepest) {
                deepest = sep;
                worst = k;
                worstNormal = n;
            }
        }
        if (worst == kNone) return;
        // The separation is negative inside, so a depth of 0.2 is deepest = -0.2 and moves the
        // centre 0.2 along the normal.
        center += worstNormal * -deepest;
        // Position is corrected in either case, but the bounce and its notice need a ball that
        // moves into the surface. One that is already leaving, or at rest, is just pushed out.
        if (Vector2::Dot(velocity, worstNormal) < 0.0f) {
            Reflect(velocity, worstNormal, ball, colliders_[worst]);
            RecordContact(bodyIndex, colliderIndex, worst, center - worstNormal * r, worstNormal, hitThisStep);
        }
    }
}

void PhysicsWorld2D::MoveBall(std::uint32_t bodyIndex, float dt, BallLeg* leg) {
    Body& b = bodies_[bodyIndex];
    const Collider& ball = colliders_[b.ballCollider];

    // Worked on as a local copy, as is the centre; the body gets both back once the sweep has
    // settled them.
    Vector2 v = b.velocity + (gravity_ * b.gravityScale + b.force / b.mass) * dt;
    if (b.torque != 0.0f) b.angularVelocity += b.torque / EffectiveInertia(b) * dt * Mathf::Rad2Deg;
    b.force = {};
    b.torque = 0.0f;
    if (b.angularVelocity != 0.0f) {
        b.rotation += b.angularVelocity * dt;
        CosSinDegrees(b.rotation, b.cosine, b.sine);
    }
    // The circle may sit off the body's origin, so the sweep follows its centre and the offset is
    // taken off again afterwards. The rotation is finished before this, so one offset serves both
    // ways.
    const Vector2 offset = Rotate(ball.offset, b.cosine, b.sine);
    Vector2 center = b.position + offset;
    hitThisStep_.clear();
    SweepBall(bodyIndex, center, v, dt, dt, leg);
    b.position = center - offset;
    b.velocity = v;
    // Sensors carried by the ball moved with it; the ball's own circle is not in the grid and
    // needs no mark.
    if (b.indexedCount > 0) PosePlaced(b);
}

// Follows the ball along straight legs from bounce to bounce until the time is used up or
// kMaxSweepIterations is reached. Time left at that limit is given up, while the velocity is kept
// for the next step. The caller clears hitThisStep_ beforehand.
void PhysicsWorld2D::SweepBall(std::uint32_t bodyIndex, Vector2& center, Vector2& v, float time, float stepTime,
                               BallLeg* leg) {
    const std::uint32_t colliderIndex = bodies_[bodyIndex].ballCollider;
    const Collider& ball = colliders_[colliderIndex];
    const float r = ball.radius;
    const std::uint32_t mask = collisionMask_[ball.layer];

    float remaining = time;
    GatherCandidates(CircleBounds(center, center + v * remaining, r), mask, bodyIndex);
    const Vector2 before = center, velocityBefore = v;
    Depenetrate(bodyIndex, colliderIndex, center, v, hitThisStep_);
    // If nothing was pushed or turned, the candidates just gathered still cover the first leg and
    // need no second query.
    bool fresh = center == before && v == velocityBefore;

    for (int iteration = 0; iteration < kMaxSweepIterations && remaining > 0.0f; ++iteration) {
        const Vector2 d = v * remaining;
        if (!fresh) GatherCandidates(CircleBounds(center, center + d, r), mask, bodyIndex);
        fresh = false;
        if (leg) {
            leg->from = center;
            // The share of the whole step already used when this leg begins: with 0.005 left of
            // 0.02 it is 0.75. The pair phase uses it to compare two balls at the same moment.
            leg->startFraction = 1.0f - remaining / stepTime;
        }

        // Above the largest fraction of a hit, so the first one found is taken.
        float bestT = 2.0f;
        std::uint32_t best = kNone;
        Vector2 bestNormal;
        for (std::uint32_t k : candidates_) {
            const Collider& o = colliders_[k];
            if (o.isTrigger) continue;
            SweepHit hit;
            // Equal times go to the lower index, so the result does not depend on the order in
            // which the grid lists its items.
            if (Geometry2D::SweepCircle(center, d, r, o.world, hit) && (hit.t < bestT || (hit.t == bestT && k < best))) {
                bestT = hit.t;
                best = k;
                bestNormal = hit.normal;
            }
        }
        const float t = best == kNone ? 1.0f : bestT;
        const Vector2 stop = center + d * t;
        // Triggers are tested along the stretch really travelled, so a fast ball cannot skip a
        // thin one, and one beyond the wall it hit does not count. Doubles from several legs are
        // removed in UpdateTriggers.
        for (std::uint32_t k : candidates_) {
            const Collider& o = colliders_[k];
            if (o.isTrigger && Geometry2D::CapsuleOverlaps(center, stop, r, o.world)) {
                touching_.push_back(PairKey(k, colliderIndex));
            }
        }
        center = stop;
        if (best == kNone) {
            remaining = 0.0f;
            break;
        }
        Reflect(v, bestNormal, ball, colliders_[best]);
        RecordContact(bodyIndex, colliderIndex, best, center - bestNormal * r, bestNormal, hitThisStep_);
        // The hit fraction refers to this leg: 0.02 left and a hit at 0.25 leave 0.015 for the
        // next one.
        remaining *= 1.0f - t;
    }
    if (leg) {
        leg->to = center;
        // A ball stopped by the iteration bound stands still for the rest of the step.
        if (remaining > 0.0f) {
            leg->from = center;
            leg->startFraction = 1.0f;
        }
    }
}

void PhysicsWorld2D::SolveBallPairs(float dt) {
    // Pairs meet on the straight last legs of their paths (both move linearly there); each ball
    // takes at most one ball contact a step, then sweeps the rest of the step against the world.
    ballItems_.clear();
    // Item ids are places in balls_, not body indices, so they index ballLegs_ and ballPaired_
    // directly.
    for (std::uint32_t k = 0; k < balls_.size(); ++k) {
        const BallLeg& leg = ballLegs_[k];
        const float r = colliders_[bodies_[balls_[k]].ballCollider].radius;
        ballItems_.push_back({CircleBounds(leg.from, leg.to, r), k});
    }
    ballGrid_.Build(ballItems_, cellSize_);
    ballPairHits_.clear();
    for (std::uint32_t k = 0; k < balls_.size(); ++k) {
        const Collider& colA = colliders_[bodies_[balls_[k]].ballCollider];
        if (!(collisionMask_[colA.layer] & ballLayers_)) continue;
        ballGrid_.Query(ballItems_[k].bounds, [&](const UniformGrid2D::Item& item) {
            // Each pair is looked at from its lower place, which also rules out a ball meeting
            // itself.
            if (item.id <= k) return;
            const Collider& colB = colliders_[bodies_[balls_[item.id]].ballCollider];
            if (!LayersCollide(colA.layer, colB.layer)) return;
            const BallLeg& a = ballLegs_[k];
            const BallLeg& b = ballLegs_[item.id];
            // Both balls move in a straight line only after the later of the two legs has begun.
            // If that is the end of the step, there is no shared stretch to test.
            const float start = std::max(a.startFraction, b.startFraction);
            if (start >= 1.0f) return;
            auto at = [start](const BallLeg& leg) {
                const float span = 1.0f - leg.startFraction;
                return span > 0.0f ? leg.from + (leg.to - leg.from) * ((start - leg.startFraction) / span) : leg.to;
            };
            // Subtracting one path from the other leaves a single circle sweeping past a still one
            // at the origin.
            const Vector2 relFrom = at(a) - at(b);
            const Vector2 relTo = a.to - b.to;
            WorldShape other;
            other.radius = colB.radius;
            SweepHit hit;
            if (!Geometry2D::SweepCircle(relFrom, relTo - relFrom, colA.radius, other, hit)) return;
            // Turned from a fraction of the shared stretch into one of the step: a start of 0.5
            // and a hit halfway give 0.75.
            ballPairHits_.push_back({start + (1.0f - start) * hit.t, k, item.id});
        });
    }
    // Earliest meeting first, then by place, so the order is the same in each run.
    std::sort(ballPairHits_.begin(), ballPairHits_.end(), [](const BallPairHit& x, const BallPairHit& y) {
        if (x.t != y.t) return x.t < y.t;
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    ballPaired_.assign(balls_.size(), 0);
    for (const BallPairHit& pair : ballPairHits_) {
        // After a contact the recorded leg no longer describes where the ball goes, so its later
        // meetings are passed over.
        if (ballPaired_[pair.a] || ballPaired_[pair.b]) continue;
        ballPaired_[pair.a] = ballPaired_[pair.b] = 1;
        const std::uint32_t ia = balls_[pair.a], ib = balls_[pair.b];
        Body& a = bodies_[ia];
        Body& b = bodies_[ib];
        const std::uint32_t ca = a.ballCollider, cb = b.ballCollider;
        auto at = [&](const BallLeg& leg) {
            const float span = 1.0f - leg.startFraction;
            return span > 0.0f ? leg.from + (leg.to - leg.from) * ((pair.t - leg.startFraction) / span) : leg.to;
        };
        Vector2 pa = at(ballLegs_[pair.a]);
        Vector2 pb = at(ballLegs_[pair.b]);
        const Vector2 diff = pa - pb;
        const float dist = diff.Magnitude();
        // From b towards a, with straight up for two balls whose centres coincide.
        const Vector2 n = dist > 1e-9f ? diff / dist : Vector2{0.0f, 1.0f};
        const float wa = 1.0f / a.mass, wb = 1.0f / b.mass;
        const float vn = Vector2::Dot(a.velocity - b.velocity, n);
        if (vn < 0.0f) {
            const float e = std::max(colliders_[ca].bounciness, colliders_[cb].bounciness);
            // The impulse is shared by inverse mass. With masses of 1, e = 1 and an approach speed
            // of 2, j is 2: a ball that comes in at 2 stops and the one at rest leaves at 2. Balls
            // already parting keep their velocities but still give the notice.
            const float j = -(1.0f + e) * vn / (wa + wb);
            a.velocity += n * (j * wa);
            b.velocity -= n * (j * wb);
        }
        ContactEvent2D ev;
        ev.collider = ColliderIdOf(ca);
        ev.body = BodyIdOf(ia);
        ev.otherCollider = ColliderIdOf(cb);
        ev.otherBody = BodyIdOf(ib);
        ev.normal = n;
        ev.point = pb + n * colliders_[cb].radius;
        stepContacts_.push_back(ev);

        // For a meeting at 0.75 of a 0.02 step, 0.005 is left.
        const float rest = (1.0f - pair.t) * dt;
        for (auto [body, center] : {std::pair<Body*, Vector2>{&a, pa}, std::pair<Body*, Vector2>{&b, pb}}) {
            const Vector2 offset = Rotate(colliders_[body->ballCollider].offset, body->cosine, body->sine);
            Vector2 v = body->velocity;
            hitThisStep_.clear();
            // From the meeting point the ball runs out its time against the world alone, replacing
            // the end position MoveBall gave it. No leg is recorded, since no further pair is
            // solved. The index is the distance from the start of bodies_, which does not grow
            // during a step.
            SweepBall(static_cast<std::uint32_t>(body - bodies_.data()), center, v, rest, dt, nullptr);
            body->position = center - offset;
            body->velocity = v;
            if (body->indexedCount > 0) PosePlaced(*body);
        }
    }
}

void PhysicsWorld2D::UpdateTriggers() {
    // Must come before the comparison below, or a collider that took over a freed index would
    // inherit the old one's pairs and send false Exits.
    DropPurgedPairs();
    for (std::uint32_t t : triggers_) {
        const Collider& trigger = colliders_[t];
        // The balls' sweeps have already put their pairs into touching_; this adds the overlaps of
        // triggers with colliders in the grid, at their end-of-step positions.
        grid_.Query(trigger.bounds, [&](const UniformGrid2D::Item& item) {
            const std::uint32_t o = item.id;
            const Collider& other = colliders_[o];
            if (o == t || other.body == trigger.body || !LayersCollide(trigger.layer, other.layer)) return;
            // Two triggers make one pair, keyed from the lower index.
            if (other.isTrigger && o < t) return;
            if (Geometry2D::ShapesOverlap(trigger.world, other.world)) touching_.push_back(PairKey(t, o));
        });
    }
    // The merge below needs both lists sorted and free of doubles.
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());

    auto emit = [&](std::uint64_t key, TriggerPhase2D phase) {
        const std::uint32_t t = static_cast<std::uint32_t>(key >> 32);
        const std::uint32_t o = static_cast<std::uint32_t>(key);
        TriggerEvent2D e;
        e.phase = phase;
        e.trigger = ColliderIdOf(t);
        e.triggerBody = BodyIdOf(colliders_[t].body);
        e.other = ColliderIdOf(o);
        e.otherBody = BodyIdOf(colliders_[o].body);
        events_.triggers.push_back(e);
    };
    std::size_t i = 0, j = 0;
    // Walks both sorted lists together. A key found only in the old list has ended, one found only
    // in the new list has begun, and one in both is silent: old {A, B} and new {B, C} give Exit A
    // and Enter C.
    while (i < pairs_.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < pairs_.size() && pairs_[i] < touching_[j])) {
            emit(pairs_[i++], TriggerPhase2D::Exit);
        } else if (i == pairs_.size() || touching_[j] < pairs_[i]) {
            emit(touching_[j++], TriggerPhase2D::Enter);
        } else {
            ++i;
            ++j;
        }
    }
    // This step's overlaps become the old list for the next one, and the two buffers trade places
    // instead of being copied.
    pairs_.swap(touching_);
    touching_.clear();
}

// ---- queries

std::optional<CastHit2D> PhysicsWorld2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                                    std::uint32_t layerMask) const {
    // An infinite distance is allowed and cut below; NaN is not, since it would pass through the
    // comparisons unnoticed.
    if (!Finite(origin) || !Finite(direction) || !Finite(radius) || std::isnan(distance)) {
        Log::Warning("PhysicsWorld2D: circle cast with non-finite values ignored");
        return std::nullopt;
    }
    Sync();
    const Vector2 dir = direction.Normalized();
    float length = distance > 0.0f ? std::min(distance, kMaxCastDistance) : 0.0f;
    // Without a direction the cast becomes an overlap test at the origin.
    if (dir == Vector2{}) length = 0.0f;
    const float r = std::fabs(radius);
    const Vector2 d = dir * length;

    std::optional<CastHit2D> best;
    std::uint32_t bestIndex = kNone;
    auto consider = [&](std::uint32_t index, const WorldShape& shape) {
        Vector2 n;
        const float sep = Geometry2D::CircleSeparation(origin, r, shape, dir * -1.0f, n);
        CastHit2D hit;
        // The circle starts inside this collider. That counts as a hit at distance 0 with the
        // normal facing the cast, or the collider is skipped altogether when such hits are
        // switched off.
        if (sep < 0.0f) {
            if (!queriesStartInColliders_) return;
            hit.normal = dir == Vector2{} ? n : dir * -1.0f;
            hit.point = origin;
            hit.centroid = origin;
        } else {
            SweepHit sweep;
            if (!Geometry2D::SweepCircle(origin, d, r, shape, sweep)) return;
            hit.fraction = sweep.t;
            hit.distance = length * sweep.t;
            hit.normal = sweep.normal;
            hit.centroid = origin + d * sweep.t;
            hit.point = hit.centroid - sweep.normal * r;
        }
        // Nearest hit wins and ties go to the lower collider index, whichever of the two loops
        // below found it.
        if (best && (hit.fraction > best->fraction || (hit.fraction == best->fraction && index > bestIndex))) return;
        hit.collider = ColliderIdOf(index);
        hit.body = BodyIdOf(colliders_[index].body);
        best = hit;
        bestIndex = index;
    };

    const Bounds2D box = CircleBounds(origin, origin + d, r);
    grid_.Query(box, [&](const UniformGrid2D::Item& item) {
        const Collider& o = colliders_[item.id];
        if (!((layerMask >> o.layer) & 1u) || (o.isTrigger && !queriesHitTriggers_)) return;
        consider(item.id, o.world);
    });
    // Balls are not in the grid, so they are gone through one by one, with the shape built from
    // the body's current pose. Their collider is solid by definition and needs no trigger test.
    for (std::uint32_t bodyIndex : balls_) {
        const Body& b = bodies_[bodyIndex];
        const Collider& c = colliders_[b.ballCollider];
        if (!((layerMask >> c.layer) & 1u)) continue;
        WorldShape shape;
        shape.type = ColliderShape2D::Circle;
        shape.center = b.position + Rotate(c.offset, b.cosine, b.sine);
        shape.radius = c.radius;
        if (!Geometry2D::BoundsOverlap(box, Geometry2D::ComputeBounds(shape))) continue;
        consider(b.ballCollider, shape);
    }
    return best;
}

}  // namespace Engine
