/*
 * Drives a flying ball from launch to its return. Shoot pushes the body, OnFixedUpdate grows its
 * speed in exponential mode, and OnUpdate first checks whether the ball is finished and otherwise
 * pulls it to the pointer once a return is due. A return becomes due by falling below the launcher
 * or through either of two events, and stays due until Restart. The event handlers only act while
 * the part is not disposed.
 */
#include "game/Scripts/Ball/BallMovement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Ball/IBall.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/ShootHandler.h"

namespace Ricolith {

namespace {
// Squared, so a ball counts as arrived within 0.00001 units.
constexpr float kArrivedSqrDistance = 1e-10f;

float SpeedUpMultiplier() { return ShootHandler::instance ? ShootHandler::instance->speedUpMultiplier() : 1.0f; }
}  // namespace

BallMovement::BallMovement(IBall* ball, PointerSettings* pointerSettings, FloatGameEvent* ballSpeedUpGameEvent,
                           GameEvent* allBricksAreCleared, GameEvent* returnBallsRequestedByPlayer,
                           Engine::Rigidbody2D* ballRigidbody)
    : _ball(ball),
      _ballRigidbody(ballRigidbody),
      _ballSpeedUpGameEvent(ballSpeedUpGameEvent),
      _pointerSettings(pointerSettings),
      _allBricksAreCleared(allBricksAreCleared),
      _returnBallsRequestedByPlayer(returnBallsRequestedByPlayer) {
    PrepareBody();
    subscriptions_.reserve(3);
    if (_ballSpeedUpGameEvent)
        subscriptions_.push_back(
            _ballSpeedUpGameEvent->Connect(Engine::Delegate<void(float)>::Bind<&BallMovement::OnBallSpeedUp>(this)));
    if (_allBricksAreCleared)
        subscriptions_.push_back(_allBricksAreCleared->Connect(Engine::Action::Bind<&BallMovement::OnAllBricksAreCleared>(this)));
    if (_returnBallsRequestedByPlayer)
        subscriptions_.push_back(_returnBallsRequestedByPlayer->Connect(
            Engine::Action::Bind<&BallMovement::OnReturnBallsRequestedByPlayer>(this)));
}

BallMovement::~BallMovement() = default;

void BallMovement::PrepareBody() {
    if (!_ballRigidbody) return;
    _ballRigidbody->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    _ballRigidbody->SetVelocity({});
    _ballRigidbody->SetAngularVelocity(0.0f);
    // The display ball stays out of the simulation; a copy takes part in it from here on.
    _ballRigidbody->SetSimulated(!_ball->IsMainBall());
}

// The event connections stay open, so the flag is what silences the handlers until Restart clears
// it.
void BallMovement::Dispose() { _isDisposed = true; }

void BallMovement::Restart() {
    _alreadySpeedUp = false;
    _isDisposed = false;
    _moveToPointerTime = 0.0f;
    _shouldReturnToPointer = false;
    _hasLeftPointerOnce = false;
    PrepareBody();
}

// The angle turns away from straight up, so 0 shoots vertically. Velocity is applied as a force,
// so the resulting speed also depends on the body's mass and the physics step.
void BallMovement::Shoot(float shootDirection) {
    if (!_ballRigidbody) return;
    const Engine::Vector2 direction = Engine::Vector2::Up().Rotated(shootDirection);
    _ballRigidbody->AddForce(direction * Velocity * SpeedUpMultiplier(), Engine::ForceMode2D::Force);
}

void BallMovement::OnUpdate() {
    if (_isDisposed || _ball->IsMainBall()) return;
    // Comes first because a ball handed to KillBall must not be moved any further in this update.
    if (TryKillBall()) return;
    const Pointer* launcher = Pointer::instance;
    if (launcher && _ball->Transform().Position().y < launcher->transform().Position().y) _shouldReturnToPointer = true;
    else if (!_shouldReturnToPointer) return;
    MoveToPointerSmooth();
}

bool BallMovement::TryKillBall() {
    if (!Pointer::instance || !BallsController::instance) return false;
    const Engine::Vector3 p = Pointer::instance->BallsDestinationPosition();
    Engine::Transform& t = _ball->Transform();
    // A return that takes too long is cut short by putting the ball on its destination.
    if (_moveToPointerTime > MoveToPointerTimeTreshold) {
        t.SetPosition({p.x, p.y, 0.0f});
        BallsController::instance->KillBall(_ball);
        return true;
    }
    const Engine::Vector3 at = t.Position();
    const float sqr = Engine::Vector2{at.x - p.x, at.y - p.y}.SqrMagnitude();
    // A ball that starts on the destination would count as arrived at once, so it must have been
    // seen away from it before arrival is tested.
    if (!_hasLeftPointerOnce) {
        if (sqr >= kArrivedSqrDistance) _hasLeftPointerOnce = true;
    } else if (sqr < kArrivedSqrDistance) {
        BallsController::instance->KillBall(_ball);
        return true;
    }
    // The first ball is finished as soon as it drops below the destination, without the trip back.
    if (_ball->IsFirstBall() && p.y > at.y) {
        BallsController::instance->KillBall(_ball);
        return true;
    }
    return false;
}

void BallMovement::MoveToPointerSmooth() {
    if (_ballRigidbody) {
        // The transform is set by hand from here on, so the body must no longer move or collide.
        _ballRigidbody->SetVelocity({});
        _ballRigidbody->SetSimulated(false);
    }
    const float dt = Engine::Time::DeltaTime();
    // Adds up over all updates of the return and feeds the time limit in TryKillBall.
    _moveToPointerTime += dt;
    Engine::Transform& t = _ball->Transform();
    const Engine::Vector3 p = Pointer::instance->BallsDestinationPosition();
    const Engine::Vector3 at = t.Position();
    const Engine::Vector2 toTarget{p.x - at.x, p.y - at.y};
    const float maxStep = dt * PointerReturnVelocity * SpeedUpMultiplier();
    const float distance = toTarget.Magnitude();
    // The last step lands exactly on the target instead of overshooting. With a step of 0.5, a
    // ball 3 units away covers a sixth of the way, while one 0.3 away is placed on the target,
    // where the next TryKillBall finds it arrived.
    Engine::Vector2 next{p.x, p.y};
    if (distance > maxStep && distance > 0.0f) next = Engine::Vector2{at.x, at.y} + toTarget * (maxStep / distance);
    t.SetPosition({next.x, next.y, 0.0f});
}

void BallMovement::OnFixedUpdate() {
    if (_isDisposed || _ball->IsMainBall() || !_ballRigidbody || !_pointerSettings) return;
    if (!_ball->IsUsingExponentialSpeed()) return;
    const Engine::Vector2 v = _ballRigidbody->Velocity();
    // Tested before growing, so the last step may end slightly above the maximum.
    if (v.Magnitude() >= MaximumVelocityMagnitude) return;
    // The power makes growth independent of the step length: at a rate of 0.1, fifty steps of 0.02
    // seconds multiply the speed by 1.1 in total.
    const float growth = std::pow(1.0f + _pointerSettings->SpeedIncreasePercentagePerSecond(), Engine::Time::DeltaTime());
    _ballRigidbody->SetVelocity(v * growth);
}

void BallMovement::OnBallSpeedUp(float speedUpMultiplier) {
    if (_isDisposed || _ball->IsUsingExponentialSpeed() || !_ballRigidbody) return;
    _alreadySpeedUp = true;
    // Scales the current velocity, so repeated events compound: two of 1.5 give 2.25 times the
    // speed.
    _ballRigidbody->SetVelocity(_ballRigidbody->Velocity() * speedUpMultiplier);
}

// Only marks the return; the next OnUpdate stops the body and starts the movement.
void BallMovement::OnAllBricksAreCleared() {
    if (!_isDisposed) _shouldReturnToPointer = true;
}
void BallMovement::OnReturnBallsRequestedByPlayer() {
    if (!_isDisposed) _shouldReturnToPointer = true;
}

}  // namespace Ricolith
