/*
 * Redirects a ball that enters the trigger into one of five fixed directions. Depending on the
 * settings, it either keeps the ball's speed or stops the ball and pushes it afresh. The pickup is
 * then marked for removal at the next row move, so it can serve more balls until then, and a sound
 * and an animation follow.
 */
#include "game/Scripts/BounceBonus.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/PickupEntry.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/SoundsManager.h"

namespace Ricolith::Scripts {

namespace {
const Engine::Vector2 kDirections[5] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -0.1f}, {1.0f, -0.1f}};
// The legacy push of the diagonal directions is divided by this.
constexpr float kDiagonalDivisor = 1.5f;
}  // namespace

void BounceBonus::Awake() { rowObject = GetComponent<RowObject>(); }

void BounceBonus::SetRandomBallDirectionWithoutSpeedManipulation(IBall& ball) {
    Engine::Rigidbody2D* body = ball.Rigidbody();
    const int k = Engine::Random::Range(0, 5);
    if (!body) return;
    const float speed = body->Velocity().Magnitude();
    // The directions differ in length, so they are normalized to keep the speed exactly; a ball at
    // rest stays at rest.
    body->SetVelocity(kDirections[k].Normalized() * speed);
}

void BounceBonus::SetRandomBallDirection(IBall& ball) {
    const int k = Engine::Random::Range(0, 5);
    Engine::Rigidbody2D* body = ball.Rigidbody();
    if (!body) return;
    const float f = ball.IsSpeedUp() && ShootHandler::instance ? PushForce * ShootHandler::instance->speedUpMultiplier()
                                                               : PushForce;
    // Clears the old motion so that the push alone sets the new direction and speed.
    body->SetVelocity({});
    // Directions 1 and 2 are about 1.41 long. With f at 400, each axis gets about 267, a push of
    // about 377 in all, near the 400 of the straight one.
    const float scale = (k == 1 || k == 2) ? f / kDiagonalDivisor : f;
    body->AddForce(kDirections[k] * scale, Engine::ForceMode2D::Force);
}

void BounceBonus::OnTriggerEnter2D(Engine::Collider2D& other) {
    Ball* ball = EnteringBall(other);
    if (!ball) return;
    if (rowObject) rowObject->hasToBeDestroyedAtNextRowMoveDown = true;
    // Both settings objects must be present and both switches on; otherwise the push from rest
    // applies.
    const bool keepSpeed = _pointerSettings && _skinSettings && _pointerSettings->UseExponentialBallSpeed() &&
                           _skinSettings->ShouldLoadNewFeature();
    if (keepSpeed) SetRandomBallDirectionWithoutSpeedManipulation(*ball);
    else SetRandomBallDirection(*ball);
    if (SoundsManager::instance) SoundsManager::instance->PlayBounceAudio();
    if (!_animatorController) _animatorController = GetComponent<Engine::Animator>();
    if (_animatorController) _animatorController->SetTrigger("Hit");
}

}  // namespace Ricolith::Scripts
