#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/Scripts/Ball/BallCollision.h"
#include "game/Scripts/Ball/BallMovement.h"
#include "game/Scripts/Ball/BallSkin.h"
#include "game/Scripts/Ball/IBall.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class SpriteRenderer;
}

namespace Ricolith {

class IBallCollision;
class IBallMovement;
class PointerSettings;
class ShopItemVariable;
class ShopSettings;
class SkinSettings;

// A ball: the display ball on the launcher, or a copy of it in flight. Its body sits on this
// object and its collider on a child; the movement and collision parts exist only after Init.
class Ball final : public Engine::Component, public IBall {
public:
    Ball();
    ~Ball() override;

    Engine::Transform& Transform() const override;
    Engine::Rigidbody2D* Rigidbody() const override { return _ballRigidBody; }
    Engine::Collider2D* Collider() const override { return _collider; }
    bool IsSpeedUp() const override;
    bool IsMainBall() const override { return _isMainBall; }
    void Init() override;
    void Shoot(float shootDirection) override;
    bool IsUsingExponentialSpeed() const override;
    void RefreshCollider() override {}
    bool IsFirstBall() const override;

    IBallMovement* Movement();
    IBallCollision* CollisionPart();
    // The template a copy of this ball is made from.
    const std::string& TemplatePath() const { return templatePath_; }

private:
    friend class BallsController;
    static constexpr std::size_t kNotInFlight = static_cast<std::size_t>(-1);

    // What a frame's calls on the ball read comes first, within its first four cache lines (the
    // movement lives in the ball itself).
    std::size_t flightSlot_ = kNotInFlight;  // where the balls controller lists it in flight
    bool _isMainBall = false;
    std::optional<BallMovement> _ballMovement;

public:
    // Scene data.
    SkinSettings* _skinSettings = nullptr;
    PointerSettings* _pointerSettings = nullptr;
    Engine::Rigidbody2D* _ballRigidBody = nullptr;
    Engine::Collider2D* _collider = nullptr;
    ShopSettings* _shopSettings = nullptr;
    GameEvent* _allBricksAreCleared = nullptr;
    GameEvent* _mainBallSpriteChanged = nullptr;
    GameEvent* _firstBallReturnedToPointer = nullptr;
    GameEvent* _returnBallsRequestedByPlayer = nullptr;
    ShopItemVariable* _shopItemToUse = nullptr;
    FloatGameEvent* _ballSpeedUpGameEvent = nullptr;
    Engine::SpriteRenderer* _skinRenderer = nullptr;
    std::string templatePath_;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    void DisposeParts();

    std::optional<BallCollision> _ballCollision;
    std::optional<BallSkin> _ballSkin;
};

}  // namespace Ricolith
