#pragma once

#include "game/Scripts/Ball/IBallCollision.h"

namespace Engine {
class GameObject;
class Rigidbody2D;
}  // namespace Engine

namespace Ricolith {

class IBall;

// The two anti-stuck rules of a ball's wall hits: the near-horizontal correction (exponential
// mode) and the legacy chain of wall hits at about the same height.
class BallCollision final : public IBallCollision {
public:
    BallCollision(IBall* ball, Engine::Rigidbody2D* ballRigidbody);

    void OnCollisionEntered(const Engine::Collision2D& collision) override;
    void Dispose() override {}

    int IndefiniteBounceAngleFixedCount() const { return _indefiniteBounceAngleFixedCount; }
    int ChainWallHitCount() const { return _chainWallHitCount; }

private:
    void AdjustIndefiniteBounceAfterWall(const Engine::Collision2D& collision);
    void HandleLegacyIndefiniteBounceFix(const Engine::Collision2D& collision);

    // The side wall hit last; starts as the ball's own object so that the first hit counts.
    const Engine::GameObject* _previousRightOrLeftHitWall = nullptr;
    int _indefiniteBounceAngleFixedCount = 0;
    Engine::Rigidbody2D* _ballRigidbody = nullptr;
    IBall* _ball = nullptr;
    int _chainWallHitCount = 0;
    float _previousWallHitY = 0.0f;
};

}  // namespace Ricolith
