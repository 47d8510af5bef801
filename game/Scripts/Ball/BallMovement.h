#pragma once

#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/math/Vector2.h"
#include "game/Scripts/Ball/IBallMovement.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class Rigidbody2D;
}

namespace Ricolith {

class IBall;
class PointerSettings;

// Launch, speed rules and the glide back to the launcher of one spawned ball.
class BallMovement final : public IBallMovement {
public:
    // Launch force, applied over one physics step (velocity change = force * step / mass).
    static constexpr float Velocity = 400.0f;
    // Units per second: speed growth stops at this speed.
    static constexpr float MaximumVelocityMagnitude = 50.0f;
    // Units per second of the glide home.
    static constexpr float PointerReturnVelocity = 8.0f;
    // Seconds of gliding after which the ball is snapped home.
    static constexpr float MoveToPointerTimeTreshold = 1.5f;

    BallMovement(IBall* ball, PointerSettings* pointerSettings, FloatGameEvent* ballSpeedUpGameEvent,
                 GameEvent* allBricksAreCleared, GameEvent* returnBallsRequestedByPlayer, Engine::Rigidbody2D* ballRigidbody);
    ~BallMovement() override;
    BallMovement(const BallMovement&) = delete;
    BallMovement& operator=(const BallMovement&) = delete;

    bool IsSpeedUp() const override { return _alreadySpeedUp; }
    void Shoot(float shootDirection) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    // Stops acting on the ball and on the events it listens to (it stays connected to them, so
    // that a ball used again restarts without connecting anew).
    void Dispose() override;
    // As new, for the next flight of the same ball.
    void Restart();

    bool ShouldReturnToPointer() const { return _shouldReturnToPointer; }
    // Seconds of game time spent gliding home.
    float MoveToPointerTime() const { return _moveToPointerTime; }

private:
    void PrepareBody();
    bool TryKillBall();
    void MoveToPointerSmooth();
    void OnBallSpeedUp(float speedUpMultiplier);
    void OnAllBricksAreCleared();
    void OnReturnBallsRequestedByPlayer();

    IBall* _ball = nullptr;
    Engine::Rigidbody2D* _ballRigidbody = nullptr;
    FloatGameEvent* _ballSpeedUpGameEvent = nullptr;
    PointerSettings* _pointerSettings = nullptr;
    GameEvent* _allBricksAreCleared = nullptr;
    GameEvent* _returnBallsRequestedByPlayer = nullptr;
    bool _alreadySpeedUp = false;
    bool _isDisposed = false;
    std::vector<Engine::ScopedConnection> subscriptions_;
    float _moveToPointerTime = 0.0f;
    bool _shouldReturnToPointer = false;
    bool _hasLeftPointerOnce = false;
};

}  // namespace Ricolith
