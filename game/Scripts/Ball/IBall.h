/*
 * Abstract view of a ball, through which its movement, skin and pickups reach its body, collider
 * and state without depending on the concrete class.
 */
#pragma once

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Ricolith {

class IBall {
public:
    virtual ~IBall() = default;
    virtual Engine::Transform& Transform() const = 0;
    // Can be null for callers' purposes: the bounce pickup tests it before use.
    virtual Engine::Rigidbody2D* Rigidbody() const = 0;
    virtual Engine::Collider2D* Collider() const = 0;
    virtual bool IsSpeedUp() const = 0;
    virtual bool IsMainBall() const = 0;
    virtual void Init() = 0;
    // Degrees about z; 0 shoots straight up.
    virtual void Shoot(float shootDirection) = 0;
    virtual bool IsUsingExponentialSpeed() const = 0;
    virtual void RefreshCollider() = 0;
    virtual bool IsFirstBall() const = 0;
};

}  // namespace Ricolith
