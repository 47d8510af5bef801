#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/PhysicsTypes2D.h"
#include "engine/physics/UniformGrid2D.h"

namespace Engine {

// The engine's 2D physics world, built for a field of fast balls among static and kinematic shapes.
//
// Bodies are dynamic, kinematic or static; colliders (circle, box, edge chain) hang off a body with a
// local pose. A dynamic body whose only enabled solid collider is one circle is a "ball": it moves by
// exact swept collision against every other solid collider (time of impact, reflection, the rest of
// the step, repeated), so it never tunnels and, with bounciness 1 and friction 0, keeps its speed
// exactly. Every other dynamic body only integrates (velocity, gravity, forces, spin) and pushes
// nothing; kinematic bodies move by their velocity; static bodies stay put. Balls bounce off kinematic
// and other dynamic colliders where those stand after this step's move, as off static ones (no
// momentum passes); a collider moved onto a ball pushes it out at the next step. Two balls whose
// layers collide bounce off each other once per step at most (elastic, by mass). Rotations are in
// degrees, counter-clockwise; bodies turn about their own origin.
//
// Notices (contacts, trigger enter and exit) are recorded during Step and handed over by TakeEvents
// after it; nothing calls back into the caller during a step. Results depend only on the calls made,
// in order: no hashing by address, no randomness.
//
// Ids of destroyed bodies and colliders stay invalid; calls with an invalid id do nothing and getters
// return defaults, so an owner that outlives its body is harmless.
class PhysicsWorld2D {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Collision-and-reflection rounds per ball per step; a ball that uses them all stops where it is
    // for the rest of that step (outside every collider, its speed kept).
    static constexpr int kMaxSweepIterations = 16;

    PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // World settings. Gravity in units per second squared, (0, -9.81) until set.
    void SetGravity(Vector2 gravity);
    Vector2 Gravity() const { return gravity_; }
    // When false, a cast ignores colliders that its circle already overlaps at its start.
    void SetQueriesStartInColliders(bool value) { queriesStartInColliders_ = value; }
    bool QueriesStartInColliders() const { return queriesStartInColliders_; }
    // Whether casts report trigger colliders. On by default: the game's trajectory preview stops at
    // the bottom trigger and at trigger pickups.
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    // Symmetric; every pair of layers collides until told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit b is set when the layer collides with layer b.
    std::uint32_t GetLayerCollisionMask(int layer) const;
    // Preferred side, in world units, of the broad-phase grid's cells.
    void SetGridCellSize(float size);

    // Bodies.
    BodyId CreateBody(const BodyDef2D& def = {});
    // Destroys the body's colliders too.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    BodyType2D GetBodyType(BodyId body) const;
    // Switching to static clears the velocities and pending forces; other switches keep them.
    void SetBodyType(BodyId body, BodyType2D type);
    Vector2 GetPosition(BodyId body) const;
    // Teleports: no sweep, but overlaps it causes are found at the next step.
    void SetPosition(BodyId body, Vector2 position);
    float GetRotation(BodyId body) const;
    void SetRotation(BodyId body, float degrees);
    // Both at once, as SetPosition and SetRotation do one by one.
    void SetPose(BodyId body, Vector2 position, float degrees);
    // Where a body in the simulation stands and how it moves; false, leaving the outputs as they
    // are, for an invalid body or one out of the simulation.
    bool GetSimulatedMotion(BodyId body, Vector2& position, float& degrees, Vector2& velocity) const;
    // A hint that the body will be read or written soon.
    void PrefetchBody(BodyId body) const {
        if (body.index < bodies_.size()) __builtin_prefetch(&bodies_[body.index]);
    }
    // The same for a collider, as far as looking it up and reading its user data go.
    void PrefetchCollider(ColliderId collider) const {
        if (collider.index >= colliders_.size()) return;
        __builtin_prefetch(&colliders_[collider.index].generation);
        __builtin_prefetch(&colliders_[collider.index].userData);
    }
    Vector2 GetVelocity(BodyId body) const;
    // Ignored for static bodies.
    void SetVelocity(BodyId body, Vector2 velocity);
    // Degrees per second.
    float GetAngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    float GetMass(BodyId body) const;
    // Must be above 0.
    void SetMass(BodyId body, float mass);
    // Rotational inertia about the body's origin. Unless set, it follows from the mass spread by area
    // over every attached collider (enabled or not); a body without area gets that of a unit square.
    float GetInertia(BodyId body) const;
    // 0 returns to the automatic value.
    void SetInertia(BodyId body, float inertia);
    float GetGravityScale(BodyId body) const;
    void SetGravityScale(BodyId body, float scale);
    // A body out of the simulation neither moves nor touches, triggers or is found by casts.
    bool IsSimulated(BodyId body) const;
    void SetSimulated(BodyId body, bool simulated);
    // Continuous force: over the next step, velocity changes by force * step / mass. Forces add up
    // until that step and are cleared by it. Only dynamic bodies in the simulation respond.
    void AddForce(BodyId body, Vector2 force);
    // Over the next step, angular velocity changes by torque * step / inertia (radians per second).
    void AddTorque(BodyId body, float torque);
    void* GetBodyUserData(BodyId body) const;
    void SetBodyUserData(BodyId body, void* userData);

    // Colliders. Sizes, radii and points are in world units, relative to the collider's pose.
    ColliderId CreateCircle(BodyId body, const ColliderDef2D& def, float radius);
    ColliderId CreateBox(BodyId body, const ColliderDef2D& def, Vector2 size);
    // An open chain through the points, two-sided; fewer than two points touch nothing.
    ColliderId CreateEdge(BodyId body, const ColliderDef2D& def, std::span<const Vector2> points);
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    BodyId GetBody(ColliderId collider) const;
    ColliderShape2D GetShape(ColliderId collider) const;
    bool IsEnabled(ColliderId collider) const;
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsTrigger(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool isTrigger);
    int GetLayer(ColliderId collider) const;
    // 0..31; other values are refused.
    void SetLayer(ColliderId collider, int layer);
    Vector2 GetOffset(ColliderId collider) const;
    float GetAngle(ColliderId collider) const;
    // Pose relative to the body; angle in degrees.
    void SetLocalPose(ColliderId collider, Vector2 offset, float angle);
    // Clamped to [0, 1]. A contact uses the larger bounciness of the two colliders.
    float GetBounciness(ColliderId collider) const;
    void SetBounciness(ColliderId collider, float bounciness);
    // Not negative. A contact uses the geometric mean of the two frictions.
    float GetFriction(ColliderId collider) const;
    void SetFriction(ColliderId collider, float friction);
    void* GetUserData(ColliderId collider) const;
    void SetUserData(ColliderId collider, void* userData);
    float GetRadius(ColliderId collider) const;
    void SetRadius(ColliderId collider, float radius);
    Vector2 GetBoxSize(ColliderId collider) const;
    void SetBoxSize(ColliderId collider, Vector2 size);
    // Transient: valid until the collider's points change or it is destroyed.
    std::span<const Vector2> GetEdgePoints(ColliderId collider) const;
    void SetEdgePoints(ColliderId collider, std::span<const Vector2> points);
    // World-space box around the collider at its body's current pose, whether enabled or not.
    Bounds2D GetBounds(ColliderId collider) const;

    // Advances the world by dt seconds; dt at or below 0 does nothing.
    void Step(float dt);
    // Hands over every notice recorded since the last call (out is cleared first; buffers are swapped,
    // so no allocation once warm).
    void TakeEvents(PhysicsEvents2D& out);

    // The first collider a circle of the radius meets when its centre travels from origin along
    // direction (normalised here) for distance, among enabled colliders of simulated bodies whose
    // layer is in layerMask. A collider that the circle overlaps at its start is reported with distance
    // 0, point = origin and normal = -direction, unless QueriesStartInColliders is false, in which case
    // it is skipped. Ties go to the collider with the lower index.
    std::optional<CastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                        std::uint32_t layerMask = kAllLayers) const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    struct Body {
        std::uint32_t generation = 1;
        bool alive = false;
        BodyType2D type = BodyType2D::Dynamic;
        Vector2 position;
        float rotation = 0.0f;
        float cosine = 1.0f;
        float sine = 0.0f;
        Vector2 velocity;
        float angularVelocity = 0.0f;
        float mass = 1.0f;
        float inertia = 0.0f;
        float gravityScale = 1.0f;
        bool simulated = true;
        Vector2 force;
        float torque = 0.0f;
        void* userData = nullptr;
        std::uint32_t firstCollider = kNone;
        std::uint32_t lastCollider = kNone;
        // Derived by Sync. Set while the body is a ball: the index of its one solid circle.
        mutable std::uint32_t ballCollider = kNone;
        // Derived by Sync: colliders of this body in the broad-phase grid.
        mutable std::uint32_t indexedCount = 0;
    };

    struct Collider {
        std::uint32_t generation = 1;
        bool alive = false;
        std::uint32_t body = 0;
        std::uint32_t next = kNone;
        ColliderShape2D shape = ColliderShape2D::Circle;
        Vector2 offset;
        float angle = 0.0f;
        float radius = 0.0f;
        Vector2 size;
        std::vector<Vector2> points;
        std::vector<Vector2> worldPoints;
        bool enabled = true;
        bool isTrigger = false;
        int layer = 0;
        float bounciness = 1.0f;
        float friction = 0.0f;
        void* userData = nullptr;
        // World placement; current only while not shapeDirty.
        Geometry2D::WorldShape world;
        Bounds2D bounds;
        bool shapeDirty = true;
    };

    Body* FindBody(BodyId id);
    const Body* FindBody(BodyId id) const;
    Collider* FindCollider(ColliderId id);
    const Collider* FindCollider(ColliderId id) const;
    BodyId BodyIdOf(std::uint32_t index) const { return {index, bodies_[index].generation}; }
    ColliderId ColliderIdOf(std::uint32_t index) const { return {index, colliders_[index].generation}; }

    ColliderId AddCollider(BodyId body, const ColliderDef2D& def, ColliderShape2D shape);
    void RemoveCollider(std::uint32_t index);
    // Set one part of a body's pose, or log and refuse a value that is not finite; true when set.
    // The rotation's sine and cosine are worked out only when it changes.
    bool PlacePosition(Body& body, Vector2 position);
    bool PlaceRotation(Body& body, float degrees);
    void PosePlaced(Body& body);
    void ColliderChanged(Collider& collider);
    Geometry2D::WorldShape PlaceShape(const Collider& collider, const Body& body, std::vector<Vector2>* worldPoints) const;
    void UpdateWorldShape(std::uint32_t index) const;
    float EffectiveInertia(const Body& body) const;
    bool LayersCollide(int a, int b) const { return (collisionMask_[a] >> b) & 1u; }

    // Brings the ball list, the grid and the placed shapes up to date with every change made since.
    void Sync() const;
    void RefreshTopology() const;

    void IntegrateBodies(float dt);
    // The straight last stretch of a ball's path in the current step, as fractions of the step.
    struct BallLeg {
        Vector2 from;
        Vector2 to;
        float startFraction = 0.0f;
    };

    void MoveBall(std::uint32_t bodyIndex, float dt, BallLeg* leg);
    void SweepBall(std::uint32_t bodyIndex, Vector2& center, Vector2& velocity, float time, float stepTime, BallLeg* leg);
    void GatherCandidates(const Bounds2D& box, std::uint32_t layerMask, std::uint32_t ownBody);
    void Depenetrate(std::uint32_t bodyIndex, std::uint32_t colliderIndex, Vector2& center, Vector2& velocity,
                     std::vector<std::uint32_t>& hitThisStep);
    void Reflect(Vector2& velocity, Vector2 normal, const Collider& ball, const Collider& other) const;
    void RecordContact(std::uint32_t bodyIndex, std::uint32_t colliderIndex, std::uint32_t otherIndex,
                       Vector2 point, Vector2 normal, std::vector<std::uint32_t>& hitThisStep);
    void SolveBallPairs(float dt);
    void UpdateTriggers();
    void PurgePairs(std::uint32_t colliderIndex);
    void DropPurgedPairs();

    std::vector<Body> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    // Mutable: placed shapes and the grid are caches that const queries bring up to date.
    mutable std::vector<Collider> colliders_;
    std::vector<std::uint32_t> freeColliders_;

    Vector2 gravity_{0.0f, -9.81f};
    bool queriesStartInColliders_ = true;
    bool queriesHitTriggers_ = true;
    std::uint32_t collisionMask_[kLayerCount];
    float cellSize_ = 1.0f;

    mutable bool topologyDirty_ = true;
    mutable bool gridDirty_ = true;
    mutable std::vector<std::uint32_t> balls_;
    mutable std::vector<std::uint32_t> indexed_;
    mutable std::vector<std::uint32_t> triggers_;
    mutable std::uint32_t ballLayers_ = 0;
    mutable bool ballPairsPossible_ = false;
    mutable UniformGrid2D grid_;
    mutable std::vector<UniformGrid2D::Item> gridItems_;

    // Scratch of a step, kept to avoid allocation.
    std::vector<std::uint32_t> candidates_;
    std::vector<std::uint32_t> hitThisStep_;
    std::vector<std::uint64_t> touching_;
    UniformGrid2D ballGrid_;
    std::vector<UniformGrid2D::Item> ballItems_;
    std::vector<BallLeg> ballLegs_;
    struct BallPairHit {
        float t;
        std::uint32_t a;
        std::uint32_t b;
    };
    std::vector<BallPairHit> ballPairHits_;
    std::vector<std::uint8_t> ballPaired_;

    // Trigger pairs overlapping after the last step, sorted: trigger index << 32 | other index.
    std::vector<std::uint64_t> pairs_;
    // Colliders removed since the last trigger update whose pairs are still to go.
    std::vector<std::uint32_t> purgedColliders_;
    std::vector<ContactEvent2D> stepContacts_;
    PhysicsEvents2D events_;
};

}  // namespace Engine
