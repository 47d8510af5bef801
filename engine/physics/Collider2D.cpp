/*
 * Mirrors a collider component as a shape in the physics world. Create attaches the shape to the
 * nearest usable rigidbody at or above the object, or to a static body of its own when there is
 * none. Afterwards SyncFromTransform carries over changes of layer, pose and scale, using recorded
 * versions to skip work when nothing relevant moved. Setters store their value in the component
 * first, so a shape created later picks it up, and geometry setters then mark the shape dirty and
 * sync at once. The circle, box and edge classes supply only the creation and resizing of their
 * shape.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {
// Takes magnitudes, so an object mirrored by a negative scale does not produce a negative radius
// or box size.
Vector2 AbsScale(const Transform& t) {
    const Vector3 s = t.LossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}
}  // namespace

Collider2D::~Collider2D() { Release(); }

void Collider2D::Awake() { Physics2DSystem::Current().Register(*this); }

void Collider2D::OnEnable() {
    // The shape is made at the first enable and kept through later disables, which only switch it
    // off in the world.
    if (collider_.IsNull()) Create();
    if (auto* system = Physics2DSystem::TryCurrent()) system->World().SetEnabled(collider_, true);
}

void Collider2D::OnDisable() {
    if (auto* system = Physics2DSystem::TryCurrent()) system->World().SetEnabled(collider_, false);
}

void Collider2D::OnDestroy() { Release(); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return attached_; }

// Describes the shape as the world needs it and also returns the scale through the reference,
// because size is not part of the common definition and each subclass applies the scale itself.
ColliderDef2D Collider2D::Def(PhysicsWorld2D& world, BodyId body, Vector2& scale) const {
    ColliderDef2D def;
    scale = AbsScale(transform());
    // Pose relative to the body: the collider may sit on a child object. A body out of the
    // simulation may lag its transform in the world.
    if (attached_) attached_->SyncPose(world);
    const Vector2 bodyPos = world.GetPosition(body);
    const float bodyRot = world.GetRotation(body);
    const Vector2 worldOffset = transform().TransformPoint({offset_.x, offset_.y, 0}).XY();
    // Expresses the offset in the body's own frame. For a body at (10, 0) turned by 180 degrees
    // and an offset point at (10, 2) in the world, the difference (0, 2) becomes (0, -2).
    def.offset = (worldOffset - bodyPos).Rotated(-bodyRot);
    def.angle = transform().Rotation() - bodyRot;
    def.enabled = IsActiveAndEnabled();
    def.isTrigger = isTrigger_;
    def.layer = std::clamp(gameObject().Layer(), 0, 31);
    def.bounciness = bounciness_;
    def.friction = friction_;
    def.userData = const_cast<Collider2D*>(this);
    return def;
}

void Collider2D::Create() {
    auto& system = Physics2DSystem::Current();
    PhysicsWorld2D& world = system.World();
    attached_ = nullptr;
    // Starts at the collider's own object, so the closest rigidbody wins. One that is being
    // destroyed or has no body in the world yet is passed over, since a shape could not be
    // attached to it.
    for (Transform* t = &transform(); t; t = t->Parent()) {
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && !rb->IsDestroying() && !rb->Id().IsNull()) {
            attached_ = rb;
            break;
        }
    }
    BodyId body;
    if (attached_) {
        body = attached_->Id();
    } else {
        if (ownBodyId_.IsNull()) {
            BodyDef2D def;
            def.type = BodyType2D::Static;
            def.position = transform().Position();
            def.rotation = transform().Rotation();
            def.userData = nullptr;
            // The static body starts at the transform's pose, so Def then yields an offset that
            // holds just the collider's own offset and a relative angle of zero.
            ownBodyId_ = world.CreateBody(def);
        }
        ownBody_ = true;
        body = ownBodyId_;
    }
    // Moves of the body carrying this shape leave its pose on the body as it is.
    if (physicsSlot_ != kUnlisted) transform().AddWatcher(*this, attached_);
    Vector2 scale;
    const ColliderDef2D def = Def(world, body, scale);
    collider_ = CreateShape(world, body, def, scale);
    // Records what the shape was built from, for SyncFromTransform to compare against.
    syncedVersion_ = transform().Version();
    syncedLocalVersion_ = transform().LocalVersion();
    syncedScale_ = transform().LossyScale();
    syncedLayer_ = def.layer;
}

// Runs from OnDestroy and again from the destructor. Clearing the ids keeps the second run from
// handing the world ids it has already destroyed.
void Collider2D::Release() {
    auto* system = Physics2DSystem::TryCurrent();
    if (!system) return;
    system->Unregister(*this);
    system->World().DestroyCollider(collider_);
    system->World().DestroyBody(ownBodyId_);
    collider_ = {};
    ownBodyId_ = {};
    ownBody_ = false;
    attached_ = nullptr;
    // A shape made again (a pooled object's) is placed in full at its first sync, as a new one is.
    shapeDirty_ = true;
}

// Rebuilds the shape so that the search for a rigidbody runs again. The old shape goes before the
// static body that carries it, and the body's id is cleared so that Create makes a new one if it
// is still needed. A collider without a shape is left alone; OnEnable creates it.
void Collider2D::Reattach() {
    auto* system = Physics2DSystem::TryCurrent();
    if (!system || collider_.IsNull()) return;
    system->World().DestroyCollider(collider_);
    collider_ = {};
    if (ownBody_) {
        system->World().DestroyBody(ownBodyId_);
        ownBodyId_ = {};
        ownBody_ = false;
    }
    Create();
}

void Collider2D::SyncFromTransform(PhysicsWorld2D& world) {
    if (collider_.IsNull()) return;
    const int layer = std::clamp(gameObject().Layer(), 0, 31);
    // Compared ahead of the version test, which looks only at the transform and the dirty flag and
    // would return before a layer change was seen. Both sides are clamped; otherwise a layer of 40
    // would differ from the stored 31 at every sync.
    if (layer != syncedLayer_) {
        world.SetLayer(collider_, layer);
        syncedLayer_ = layer;
    }
    const std::uint64_t v = transform().Version();
    if (v == syncedVersion_ && !shapeDirty_) return;
    // Stored before the early return below, so a collider whose body has come to rest leaves at
    // the cheap test above next time.
    syncedVersion_ = v;
    // On a moving body the shape only needs work when its pose relative to the body may have
    // changed: its own transform's local values, or the scale.
    if (attached_ && !shapeDirty_) {
        const Vector3 scale = transform().LossyScale();
        // On the body's own object a local move is a move of the body itself, so the relative pose
        // stays the same and the local version need not match.
        const bool onBody = &transform() == &attached_->transform();
        const bool sameLocal = onBody || transform().LocalVersion() == syncedLocalVersion_;
        // The usual way out for a moving body: its world version changes as it moves, while the
        // shape's place on it does not. Scale is checked too because both the offset and the size
        // depend on it.
        if (sameLocal && scale == syncedScale_) return;
    }
    syncedLocalVersion_ = transform().LocalVersion();
    syncedScale_ = transform().LossyScale();
    shapeDirty_ = false;
    const BodyId body = world.GetBody(collider_);
    // The collider's own static body has to follow the transform before Def runs, because Def
    // reads the body's pose back to work out the relative offset and angle.
    if (ownBody_) {
        world.SetPosition(body, transform().Position());
        world.SetRotation(body, transform().Rotation());
    }
    Vector2 scale;
    const ColliderDef2D def = Def(world, body, scale);
    world.SetLocalPose(collider_, def.offset, def.angle);
    ResizeShape(world, scale);
}

void Collider2D::OnWatchedTransformChanged() {
    if (auto* system = Physics2DSystem::TryCurrent()) system->Moved(*this);
}

// A new radius, size or offset leaves the transform's version as it was, so without the flag the
// next sync would return early and the shape would keep its old geometry.
void Collider2D::ShapeChanged() {
    shapeDirty_ = true;
    if (auto* system = Physics2DSystem::TryCurrent()) system->Moved(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    // Trigger, bounciness and friction do not affect geometry, so they go straight to the world
    // without a sync.
    if (auto* s = Physics2DSystem::TryCurrent()) s->World().SetTrigger(collider_, trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
    if (auto* s = Physics2DSystem::TryCurrent()) SyncFromTransform(s->World());
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (auto* s = Physics2DSystem::TryCurrent()) s->World().SetBounciness(collider_, bounciness);
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    if (auto* s = Physics2DSystem::TryCurrent()) s->World().SetFriction(collider_, friction);
}

Bounds2D Collider2D::Bounds() const {
    auto* s = Physics2DSystem::TryCurrent();
    if (!s || collider_.IsNull()) return {};
    // Brings the shape up to date first, so the bounds include transform changes made since the
    // last sync. The cast is needed because syncing updates the recorded versions.
    const_cast<Collider2D*>(this)->SyncFromTransform(s->World());
    return s->World().GetBounds(collider_);
}

ColliderId CircleCollider2D::CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) {
    // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under a scale of
    // (2, 3) gives 1.5. ResizeShape must use the same formula, or the first sync would change the
    // size.
    return world.CreateCircle(body, def, radius_ * std::max(scale.x, scale.y));
}

void CircleCollider2D::ResizeShape(PhysicsWorld2D& world, Vector2 scale) {
    world.SetRadius(Id(), radius_ * std::max(scale.x, scale.y));
}

void CircleCollider2D::SetRadius(float radius) {
    // A negative radius is stored as zero.
    radius_ = std::max(0.0f, radius);
    ShapeChanged();
    if (auto* s = Physics2DSystem::TryCurrent()) SyncFromTransform(s->World());
}

ColliderId BoxCollider2D::CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) {
    // Each axis scales on its own: a size of (1, 2) under a scale of (2, 0.5) becomes (2, 1).
    return world.CreateBox(body, def, {size_.x * scale.x, size_.y * scale.y});
}

void BoxCollider2D::ResizeShape(PhysicsWorld2D& world, Vector2 scale) {
    world.SetBoxSize(Id(), {size_.x * scale.x, size_.y * scale.y});
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
    if (auto* s = Physics2DSystem::TryCurrent()) SyncFromTransform(s->World());
}

// Returns a scaled copy and leaves points_ in local units, so repeated resizes start from the same
// points and do not compound.
std::vector<Vector2> EdgeCollider2D::Scaled(Vector2 scale) const {
    std::vector<Vector2> out;
    out.reserve(points_.size());
    for (Vector2 p : points_) out.push_back({p.x * scale.x, p.y * scale.y});
    return out;
}

ColliderId EdgeCollider2D::CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) {
    const auto pts = Scaled(scale);
    return world.CreateEdge(body, def, pts);
}

void EdgeCollider2D::ResizeShape(PhysicsWorld2D& world, Vector2 scale) {
    const auto pts = Scaled(scale);
    world.SetEdgePoints(Id(), pts);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
    if (auto* s = Physics2DSystem::TryCurrent()) SyncFromTransform(s->World());
}

}  // namespace Engine
