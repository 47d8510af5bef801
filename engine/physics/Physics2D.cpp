#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// A collider's object gets the notice, and the object of its body as well when that is another one.
// Handles tells whether a component may do something with the notice (see Component).
template <class Handles, class F>
void NotifyObjects(Collider2D& receiver, Handles&& handles, F&& notify) {
    GameObject& own = receiver.gameObject();
    auto send = [&](GameObject& target) {
        if (!target.ActiveInHierarchy() || target.IsDestroying()) return;
        const std::size_t n = target.Components().size();
        for (std::size_t i = 0; i < n && i < target.Components().size(); ++i) {
            Component* c = target.Components()[i].get();
            if (handles(*c) && c->IsAwoken() && !c->IsDestroying()) notify(*c);
        }
    };
    send(own);
    if (Rigidbody2D* rb = receiver.AttachedRigidbody(); rb && &rb->gameObject() != &own) send(rb->gameObject());
}

Collider2D* ColliderOf(const PhysicsWorld2D& world, ColliderId id) {
    return world.IsValid(id) ? static_cast<Collider2D*>(world.GetUserData(id)) : nullptr;
}

// The colliders a notice names, their components and their objects lie scattered in memory, and
// each is reached through the last: the colliders of a notice some notices ahead are fetched,
// their components a few notices later, their objects nearer still.
template <class Event, class Colliders>
void PrefetchNotices(const PhysicsWorld2D& world, const std::vector<Event>& events, std::size_t i, Colliders of) {
    constexpr std::size_t kAhead = 8;
    if (i + kAhead < events.size())
        for (ColliderId id : of(events[i + kAhead])) world.PrefetchCollider(id);
    if (i + kAhead / 2 < events.size())
        for (ColliderId id : of(events[i + kAhead / 2]))
            if (const Collider2D* c = ColliderOf(world, id)) c->Prefetch();
    if (i + kAhead / 4 < events.size())
        for (ColliderId id : of(events[i + kAhead / 4]))
            if (const Collider2D* c = ColliderOf(world, id)) c->gameObject().Prefetch();
}

}  // namespace

namespace {
// The runtime's physics, reached on every body and collider call: kept here rather than looked up.
Physics2DSystem* current = nullptr;
}  // namespace

Physics2DSystem::Physics2DSystem() {
    world_.SetGravity({0.0f, -9.81f});
    current = this;
}

Physics2DSystem::~Physics2DSystem() {
    if (current == this) current = nullptr;
}

Physics2DSystem& Physics2DSystem::Current() {
    if (current) return *current;
    return Runtime::Current().RequireSystem<Physics2DSystem>();
}

Physics2DSystem* Physics2DSystem::TryCurrent() { return current; }

// Removal swaps the last entry into the gap: the order of the lists does not matter, each entry
// is synchronised on its own.
template <class T, std::size_t T::*Slot>
void Physics2DSystem::List(std::vector<T*>& list, T& item) {
    if (item.*Slot != T::kUnlisted) return;
    item.*Slot = list.size();
    list.push_back(&item);
}
template <class T, std::size_t T::*Slot>
void Physics2DSystem::Unlist(std::vector<T*>& list, T& item) {
    const std::size_t slot = item.*Slot;
    if (slot == T::kUnlisted) return;
    item.*Slot = T::kUnlisted;
    T* last = list.back();
    list.pop_back();
    if (last != &item) {
        list[slot] = last;
        last->*Slot = slot;
    }
}

template <class T>
void Physics2DSystem::Enlist(std::vector<T*>& all, T& item, const TransformWatcher* follows) {
    if (item.physicsSlot_ != T::kUnlisted) return;
    List<T, &T::physicsSlot_>(all, item);
    item.transform().AddWatcher(item, follows);
}
template <class T>
void Physics2DSystem::Delist(std::vector<T*>& all, std::vector<T*>& moved, T& item) {
    if (item.physicsSlot_ == T::kUnlisted) return;
    Unlist<T, &T::physicsSlot_>(all, item);
    Unlist<T, &T::movedSlot_>(moved, item);
    item.transform().RemoveWatcher(item);
}
template <class T>
void Physics2DSystem::ListMoved(std::vector<T*>& moved, T& item) {
    if (item.physicsSlot_ != T::kUnlisted) List<T, &T::movedSlot_>(moved, item);
}

void Physics2DSystem::Register(Rigidbody2D& body) { Enlist(bodies_, body, &body); }
void Physics2DSystem::Unregister(Rigidbody2D& body) { Delist(bodies_, movedBodies_, body); }
void Physics2DSystem::Register(Collider2D& collider) { Enlist(colliders_, collider, nullptr); }
void Physics2DSystem::Unregister(Collider2D& collider) { Delist(colliders_, movedColliders_, collider); }
void Physics2DSystem::Moved(Rigidbody2D& body) { ListMoved(movedBodies_, body); }
void Physics2DSystem::Moved(Collider2D& collider) { ListMoved(movedColliders_, collider); }

void Physics2DSystem::SyncTransforms() {
    // Bodies first: a collider's pose is taken relative to its body's. Nearly every ball in flight
    // is here each frame (its velocity set by game code): as in the write-back, each body is
    // fetched some entries ahead, and what it will touch a few entries later.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < movedBodies_.size(); ++i) {
        if (i + 2 * kAhead < movedBodies_.size()) __builtin_prefetch(movedBodies_[i + 2 * kAhead]);
        if (i + kAhead < movedBodies_.size()) {
            const Rigidbody2D& soon = *movedBodies_[i + kAhead];
            if (soon.velocityPending_) world_.PrefetchBody(soon.Id());
            if (soon.InSimulation()) soon.transform().PrefetchPose();
        }
        movedBodies_[i]->movedSlot_ = Rigidbody2D::kUnlisted;
        movedBodies_[i]->SyncFromTransform(world_);
    }
    movedBodies_.clear();
    for (std::size_t i = 0; i < movedColliders_.size(); ++i) {
        movedColliders_[i]->movedSlot_ = Collider2D::kUnlisted;
        movedColliders_[i]->SyncFromTransform(world_);
    }
    movedColliders_.clear();
}

void Physics2DSystem::PhysicsStep(float dt) {
    // Moves made by game code since the last step reach the world first.
    SyncTransforms();
    world_.Step(dt);
    // The bodies, their transforms and their places in the world lie scattered in memory: each is
    // fetched some bodies ahead, so that the write-back does not wait on memory body by body.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = bodies_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(bodies_[i + 2 * kAhead]);
        if (i + kAhead < n) {
            bodies_[i + kAhead]->transform().PrefetchPose();
            if (bodies_[i + kAhead]->InSimulation()) world_.PrefetchBody(bodies_[i + kAhead]->Id());
        }
        bodies_[i]->SyncToTransform(world_);
    }
}

void Physics2DSystem::AfterFixedUpdate() {
    world_.TakeEvents(events_);
    if (!events_.Empty()) Deliver();
}

void Physics2DSystem::Deliver() {
    const auto handlesEnter = [](const Component& c) { return c.HandlesCollisionEnter2D(); };
    const auto handlesTrigger = [](bool enter) {
        return [enter](const Component& c) { return enter ? c.HandlesTriggerEnter2D() : c.HandlesTriggerExit2D(); };
    };
    const auto contactColliders = [](const ContactEvent2D& e) { return std::array{e.collider, e.otherCollider}; };
    const auto triggerColliders = [](const TriggerEvent2D& e) { return std::array{e.trigger, e.other}; };
    for (std::size_t i = 0; i < events_.contacts.size(); ++i) {
        PrefetchNotices(world_, events_.contacts, i, contactColliders);
        const ContactEvent2D& e = events_.contacts[i];
        Collider2D* ball = ColliderOf(world_, e.collider);
        Collider2D* other = ColliderOf(world_, e.otherCollider);
        if (!ball || !other) continue;
        Collision2D toBall;
        toBall.collider = other;
        toBall.otherCollider = ball;
        toBall.rigidbody = other->AttachedRigidbody();
        toBall.gameObject = &other->gameObject();
        toBall.transform = &other->transform();
        toBall.contact = {e.point, e.normal};
        toBall.relativeVelocity = e.otherVelocity - e.velocity;
        NotifyObjects(*ball, handlesEnter, [&](Component& c) { c.RunCollisionEnter2D(toBall); });
        // A handler may have destroyed the other collider's world shape meanwhile.
        other = ColliderOf(world_, e.otherCollider);
        ball = ColliderOf(world_, e.collider);
        if (!ball || !other) continue;
        Collision2D toOther;
        toOther.collider = ball;
        toOther.otherCollider = other;
        toOther.rigidbody = ball->AttachedRigidbody();
        toOther.gameObject = &ball->gameObject();
        toOther.transform = &ball->transform();
        toOther.contact = {e.point, -e.normal};
        toOther.relativeVelocity = e.velocity - e.otherVelocity;
        NotifyObjects(*other, handlesEnter, [&](Component& c) { c.RunCollisionEnter2D(toOther); });
    }
    for (std::size_t i = 0; i < events_.triggers.size(); ++i) {
        PrefetchNotices(world_, events_.triggers, i, triggerColliders);
        const TriggerEvent2D& e = events_.triggers[i];
        const bool enter = e.phase == TriggerPhase2D::Enter;
        Collider2D* trigger = ColliderOf(world_, e.trigger);
        Collider2D* other = ColliderOf(world_, e.other);
        if (!trigger || !other) continue;
        NotifyObjects(*trigger, handlesTrigger(enter), [&](Component& c) { enter ? c.RunTriggerEnter2D(*other) : c.RunTriggerExit2D(*other); });
        trigger = ColliderOf(world_, e.trigger);
        other = ColliderOf(world_, e.other);
        if (!trigger || !other) continue;
        NotifyObjects(*other, handlesTrigger(enter), [&](Component& c) { enter ? c.RunTriggerEnter2D(*trigger) : c.RunTriggerExit2D(*trigger); });
    }
    events_.Clear();
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask) {
    auto& system = Physics2DSystem::Current();
    // Moves made since the last step count.
    system.SyncTransforms();
    auto& world = system.World();
    RaycastHit2D hit;
    auto found = world.CircleCast(origin, radius, direction, distance, layerMask);
    if (!found) return hit;
    Collider2D* c = ColliderOf(world, found->collider);
    if (!c) return hit;
    hit.collider = c;
    hit.transform = &c->transform();
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    hit.fraction = found->fraction;
    hit.centroid = found->centroid;
    return hit;
}

bool Physics2D::QueriesStartInColliders() { return Physics2DSystem::Current().World().QueriesStartInColliders(); }
void Physics2D::SetQueriesStartInColliders(bool value) { Physics2DSystem::Current().World().SetQueriesStartInColliders(value); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { Physics2DSystem::Current().World().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return Physics2DSystem::Current().World().GetIgnoreLayerCollision(a, b); }
Vector2 Physics2D::Gravity() { return Physics2DSystem::Current().World().Gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { Physics2DSystem::Current().World().SetGravity(gravity); }

}  // namespace Engine
