#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes2D.h"

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;

// A shape in the physics world. It attaches to the Rigidbody2D on its object or nearest parent;
// without one it stands still on a static body of its own. Sizes follow the transform's scale.
class Collider2D : public Component, public TransformWatcher {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // World box at the collider's current pose.
    Bounds2D Bounds() const;
    Rigidbody2D* AttachedRigidbody() const;

    // Engine use.
    ColliderId Id() const { return collider_; }
    void SyncFromTransform(PhysicsWorld2D& world);
    void OnWatchedTransformChanged() override;
    // Moves the collider to the body of the nearest Rigidbody2D (called when one is added or removed).
    void Reattach();
    bool OwnsBody() const { return ownBody_; }
    BodyId OwnBody() const { return ownBodyId_; }

protected:
    Collider2D() { DisableFrameCalls(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape in world units at the given scale.
    virtual ColliderId CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) = 0;
    virtual void ResizeShape(PhysicsWorld2D& world, Vector2 scale) = 0;
    void ShapeChanged();

private:
    void Create();
    void Release();
    ColliderDef2D Def(PhysicsWorld2D& world, BodyId body, Vector2& scale) const;

    ColliderId collider_;
    BodyId ownBodyId_;
    bool ownBody_ = false;
    Rigidbody2D* attached_ = nullptr;
    bool isTrigger_ = false;
    Vector2 offset_;
    float bounciness_ = 1.0f;
    float friction_ = 0.0f;
    std::uint64_t syncedVersion_ = ~0ull;
    std::uint64_t syncedLocalVersion_ = ~0ull;
    Vector3 syncedScale_;
    int syncedLayer_ = -1;
    bool shapeDirty_ = false;

    friend class Physics2DSystem;
    // Where the physics system lists this component, and among the moved ones; kUnlisted while
    // it does not.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t physicsSlot_ = kUnlisted;
    std::size_t movedSlot_ = kUnlisted;
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ColliderId CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) override;
    void ResizeShape(PhysicsWorld2D& world, Vector2 scale) override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    ColliderId CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) override;
    void ResizeShape(PhysicsWorld2D& world, Vector2 scale) override;

private:
    Vector2 size_{1.0f, 1.0f};
};

class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    ColliderId CreateShape(PhysicsWorld2D& world, BodyId body, const ColliderDef2D& def, Vector2 scale) override;
    void ResizeShape(PhysicsWorld2D& world, Vector2 scale) override;

private:
    std::vector<Vector2> Scaled(Vector2 scale) const;
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
