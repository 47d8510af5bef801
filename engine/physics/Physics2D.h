#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class TransformWatcher;

// Drives the physics world from the frame: at each fixed step it takes moves made by code from
// the transforms, steps the world and writes moving bodies back; after FixedUpdate it delivers the
// step's collision and trigger notices to both objects' components. Bodies and colliders watch
// their transforms, so only those that code moved (or whose layer changed) are synchronised; the
// write-back of a body does not count as a move of it or of the colliders it carries.
class Physics2DSystem final : public RuntimeSystem {
public:
    Physics2DSystem();
    ~Physics2DSystem() override;
    // The current runtime's physics (see Runtime::RequireSystem); TryCurrent: null then.
    static Physics2DSystem& Current();
    static Physics2DSystem* TryCurrent();

    PhysicsWorld2D& World() { return world_; }
    void PhysicsStep(float dt) override;
    // Hands moves made by game code to the world (done before every step and query).
    void SyncTransforms();
    void AfterFixedUpdate() override;

    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    // The transform of a listed body or collider changed: it is synchronised before the next
    // step or query. A body writing its pose back is the mover of that change, and its colliders
    // follow it (see Transform::AddWatcher): they are not told.
    void Moved(Rigidbody2D& body);
    void Moved(Collider2D& collider);

private:
    void Deliver();
    // Each body and collider is listed once and taken out in constant time.
    template <class T, std::size_t T::*Slot>
    static void List(std::vector<T*>& list, T& item);
    template <class T, std::size_t T::*Slot>
    static void Unlist(std::vector<T*>& list, T& item);
    // Into the list of all, watching its transform; out of both lists; into the moved ones.
    template <class T>
    static void Enlist(std::vector<T*>& all, T& item, const TransformWatcher* follows);
    template <class T>
    static void Delist(std::vector<T*>& all, std::vector<T*>& moved, T& item);
    template <class T>
    static void ListMoved(std::vector<T*>& moved, T& item);

    PhysicsWorld2D world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    // Listed ones whose transform or object changed since their last synchronisation.
    std::vector<Rigidbody2D*> movedBodies_;
    std::vector<Collider2D*> movedColliders_;
    PhysicsEvents2D events_;
};

// The physics queries and settings of the running engine.
class Physics2D {
public:
    // The first collider a circle meets along the way, among layers in the mask; none when nothing.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask = PhysicsWorld2D::kAllLayers);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
};

}  // namespace Engine
