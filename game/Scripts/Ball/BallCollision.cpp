/*
 * Keeps a ball from bouncing between the walls for ever, with one of two rules chosen at each
 * collision by the ball's speed mode. The exponential mode bends a nearly horizontal flight by
 * setting the body's velocity. The legacy mode counts consecutive wall hits that StuckFixer
 * accepts as a chain and lets it answer with a bounce.
 */
#include "game/Scripts/Ball/BallCollision.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Scripts/Ball/IBall.h"
#include "game/Scripts/Ball/StuckFixer.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/HelperAPI/TagManager.h"

namespace Ricolith {

namespace {
Engine::Vector2 NormalizedOrZero(Engine::Vector2 v) {
    const float m = v.Magnitude();
    return m <= 1e-5f ? Engine::Vector2{} : v / m;
}
}  // namespace

BallCollision::BallCollision(IBall* ball, Engine::Rigidbody2D* ballRigidbody)
    : _previousRightOrLeftHitWall(&ball->Transform().gameObject()), _ballRigidbody(ballRigidbody), _ball(ball) {}

void BallCollision::OnCollisionEntered(const Engine::Collision2D& collision) {
    if (_ball->IsUsingExponentialSpeed()) AdjustIndefiniteBounceAfterWall(collision);
    else HandleLegacyIndefiniteBounceFix(collision);
}

void BallCollision::AdjustIndefiniteBounceAfterWall(const Engine::Collision2D& collision) {
    const GameBounds* bounds = GameBounds::instance;
    const Engine::GameObject* hit = collision.gameObject;
    if (!bounds || !hit || !_ballRigidbody) return;
    if (hit != bounds->leftBound && hit != bounds->rightBound) return;
    // A repeated hit on the same side wall changes nothing, so the count grows only as the ball
    // alternates between left and right.
    if (hit == _previousRightOrLeftHitWall) return;
    _previousRightOrLeftHitWall = hit;

    const Engine::Vector2 v = _ballRigidbody->Velocity();
    const Engine::Vector2 d = NormalizedOrZero(v);
    // A dot product above 0.998 means within about 3.6 degrees of horizontal; a steeper hit ends
    // the series.
    if (std::fabs(Engine::Vector2::Dot(d, Engine::Vector2::Right())) <= 0.998f) {
        _indefiniteBounceAngleFixedCount = 0;
        return;
    }
    const int n = ++_indefiniteBounceAngleFixedCount;
    const Engine::Vector2 normal = collision.GetContact(0).normal;
    const Engine::Vector2 r = v - normal * (2.0f * Engine::Vector2::Dot(v, normal));
    // Each further correction in a series steepens more. With v (10, 0.1) and a normal of (-1, 0),
    // r is (-10, 0.1) and the first correction gives y 0.11. If r.y were 0, scaling could not
    // help, so y becomes -2, a downward push.
    const float newY = std::fabs(r.y) > 0.01f ? r.y * (1.0f + 0.1f * static_cast<float>(n))
                                              : -std::max(0.2f * std::fabs(v.x), 0.1f);
    // Only the direction changes; the speed stays that of v.
    _ballRigidbody->SetVelocity(NormalizedOrZero({r.x, newY}) * v.Magnitude());
}

void BallCollision::HandleLegacyIndefiniteBounceFix(const Engine::Collision2D& collision) {
    const float y = _ball->Transform().Position().y;
    const Engine::GameObject* hit = collision.gameObject;
    const Engine::Transform* parent = hit ? hit->transform().Parent() : nullptr;
    if (parent && TagManager::GetTag(&parent->gameObject()) == Tag::BOUNDS) {
        // A hit that does not continue the chain becomes its new starting height, with the count
        // back at zero. Without a StuckFixer every bounds hit ends here.
        if (!StuckFixer::instance || !StuckFixer::instance->ChainHit(_previousWallHitY, y)) {
            _chainWallHitCount = 0;
            _previousWallHitY = y;
            return;
        }
        ++_chainWallHitCount;
        _previousWallHitY = y;
    } else {
        _chainWallHitCount = 0;
    }
    // Once a bounce is spawned the chain has to build up again from zero.
    if (StuckFixer::instance && StuckFixer::instance->TrySpawnBounce(_chainWallHitCount, y)) _chainWallHitCount = 0;
}

}  // namespace Ricolith
