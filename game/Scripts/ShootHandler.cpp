/*
 * Turns a finger release into a timed volley of balls and tracks the ammunition. Update checks the
 * conditions and starts the ShootBalls routine, which spawns the balls one by one and then waits
 * to speed up the legacy game. IsShootingSequentially links the routine with the outside:
 * EndShootSequence clears it, and the routine stops before its next ball. The remaining-balls
 * variable counts down during a volley and shows the full ammunition otherwise.
 */
#include "game/Scripts/ShootHandler.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Character.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/GameLimits.h"
#include "game/Scripts/GameManager/MainBall.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

Engine::MulticastEvent<>& ShootHandler::OnShoot() {
    static Engine::MulticastEvent<> event;
    return event;
}

ShootHandler::ShootHandler() { instance = this; }
ShootHandler::~ShootHandler() {
    if (instance == this) instance = nullptr;
}

std::unique_ptr<RangedRemoteValue<int>> ShootHandler::MakeFastForwardSpeed() {
    return std::make_unique<RangedRemoteValue<int>>("fastforward_speed", DefaultFastForwardSpeed, FastForwardSpeedRange);
}

float ShootHandler::speedupCoef() {
    // Created on first use too, since another object may ask before Start has run.
    if (!_fastforward_speed)
        _fastforward_speed = MakeFastForwardSpeed();
    // The default of 100 gives 2.0, the top of the range, 1000, gives 11.0.
    return 1.0f + static_cast<float>(_fastforward_speed->Value()) * 0.01f;
}

float ShootHandler::speedUpMultiplier() { return _isSpeedUp ? speedupCoef() : 1.0f; }

void ShootHandler::Start() {
    if (!_fastforward_speed)
        _fastforward_speed = MakeFastForwardSpeed();
    // A ball set in the scene wins; next comes one under MainBall, and last one under the first
    // root object named "Ball".
    if (_mainBall) return;
    if (MainBall::instance) _mainBall = MainBall::instance->gameObject().GetComponentInChildren<Ball>(true);
    if (_mainBall) return;
    for (Engine::GameObject* root : gameObject().Scene().RootObjects()) {
        if (root->Name() != "Ball") continue;
        _mainBall = root->GetComponentInChildren<Ball>(true);
        break;
    }
}

void ShootHandler::Update() {
    const GameManager* manager = GameManager::instance;
    const BallsController* balls = BallsController::instance;
    const Pointer* pointer = Pointer::instance;
    if (!manager || !manager->IsGameRunning()) return;
    if (balls && balls->HasActiveBalls()) return;
    if (!Engine::Input::GetMouseButtonUp(0)) return;
    if (!pointer || !pointer->isShotAllowed()) return;
    OnShoot().Invoke();
    StartRoutine(ShootBalls());
}

Engine::Routine ShootHandler::ShootBalls() {
    co_await Engine::NextFrame{};
    if (IsShootingSequentially) co_await Engine::NextFrame{};
    _isSpeedUp = false;
    SetRemaining(_ammos);
    IsShootingSequentially = true;
    if (_shootingSequenceStarted) _shootingSequenceStarted->Raise();
    // Read once, so that moving the aim during the volley does not bend it.
    const float direction = Pointer::instance ? Pointer::instance->lastRotation : 0.0f;
    for (std::int32_t i = 0; i < _ammos; ++i) {
        // The flag may have been cleared during the wait below, by a recall, cleared bricks or
        // game over; EndShootSequence has then already reported the end.
        if (!IsShootingSequentially) co_return;
        if (BallsController::instance) {
            if (IBall* ball = BallsController::instance->SpawnNewBall(_mainBall)) {
                ball->Init();
                ball->Shoot(direction);
            }
        }
        if (_remainingBallsToShootSequentially)
            _remainingBallsToShootSequentially->Value(_remainingBallsToShootSequentially->Value() - 1);
        // The speed-up also shortens the gap: 0.1 s at a coefficient of 2 becomes 0.05 s.
        co_await Engine::WaitForSeconds{shootRatio / (_isSpeedUp ? speedupCoef() : 1.0f), Engine::Clock::Game};
    }
    EndShootSequence();
    // The new-feature variant gets no automatic speed-up; the time below counts from the end of
    // the volley.
    if (_skinSettings && _skinSettings->ShouldLoadNewFeature()) co_return;
    float t = 0.0f;
    do {
        t += Engine::Time::DeltaTime();
        if (!BallsController::instance || !BallsController::instance->HasActiveBalls()) co_return;
        if (t > TimeBeforeSpeedUp) {
            // The player may have sped up already, and the event should not be raised twice.
            if (!_isSpeedUp) Speedup();
            co_return;
        }
        co_await Engine::NextFrame{};
    } while (t < TimeBeforeSpeedUp);
}

void ShootHandler::SetRemaining(std::int32_t value) {
    if (_remainingBallsToShootSequentially) _remainingBallsToShootSequentially->Value(value);
}

void ShootHandler::AddAmmo(std::int32_t ammo) {
    // The sum is made in 64 bits, so that a large bonus cannot overflow before the limit is
    // applied.
    _ammos = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{_ammos} + ammo, GameLimits::MaxBalls));
    // During a volley the variable holds the balls still to fire; EndShootSequence writes the new
    // ammunition afterwards.
    if (!IsShootingSequentially) SetRemaining(_ammos);
}

void ShootHandler::OverwriteAmmoAmount(std::int32_t ammo) {
    _ammos = std::min(ammo, GameLimits::MaxBalls);
    if (!IsShootingSequentially) SetRemaining(_ammos);
}

void ShootHandler::EndShootSequence() {
    // Several events and the routine itself can end the same volley; this lets only the first
    // raise the completed event.
    if (!IsShootingSequentially) return;
    IsShootingSequentially = false;
    if (Character::instance) Character::instance->HideBallSprite();
    if (_shootingSequenceCompleted) _shootingSequenceCompleted->Raise();
    SetRemaining(_ammos);
}

void ShootHandler::Speedup() {
    _isSpeedUp = true;
    if (_ballSpeedUpGameEvent) _ballSpeedUpGameEvent->Raise(_speedUpMultiplier);
}

void ShootHandler::Reset() {
    // Stops a running volley without raising the completed event, unlike EndShootSequence.
    StopAllRoutines();
    OverwriteAmmoAmount(1);
    IsShootingSequentially = false;
}

void ShootHandler::OnEnable() {
    for (GameEvent* e : {_returnBallsRequestedByPlayer, _allBricksAreCleared, _gameOver})
        if (e) subscriptions_.push_back(e->Connect(Engine::Action::Bind<&ShootHandler::EndShootSequence>(this)));
}

// Dropping the connections keeps a later OnEnable from subscribing twice.
void ShootHandler::OnDisable() { subscriptions_.clear(); }

}  // namespace Ricolith
