/*
 * Owns a ball's movement, collision and skin parts and forwards the engine's calls to them.
 * OnEnable makes or resumes the skin, while Init makes or restarts the other two, so Shoot, Update
 * and collisions do nothing before the first Init. Disabling or destroying the ball disposes the
 * parts without freeing them, and the next OnEnable and Init put them back to work.
 */
#include "game/Scripts/Ball/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Scripts/Ball/BallCollision.h"
#include "game/Scripts/Ball/BallMovement.h"
#include "game/Scripts/Ball/BallSkin.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

Ball::Ball() = default;
Ball::~Ball() = default;

Engine::Transform& Ball::Transform() const { return transform(); }
// Null before the first Init; afterwards it points into the ball itself and lives no longer than
// the ball.
IBallMovement* Ball::Movement() { return _ballMovement ? &*_ballMovement : nullptr; }
IBallCollision* Ball::CollisionPart() { return _ballCollision ? &*_ballCollision : nullptr; }

bool Ball::IsSpeedUp() const { return _ballMovement && _ballMovement->IsSpeedUp(); }

void Ball::Init() {
    const Engine::Transform* parent = transform().Parent();
    // Must be settled before the movement part is made or restarted, because that part reads
    // IsMainBall to decide whether the body is simulated.
    _isMainBall = parent && parent->gameObject().Name() == Tag::MAINBALL;
    if (_isMainBall) transform().SetLocalPosition({});
    // A ball used before restarts its parts; they are made once.
    if (_ballMovement) {
        // Restarted in place rather than replaced, since its event connections are bound to its
        // address.
        _ballMovement->Restart();
    } else {
        _ballMovement.emplace(this, _pointerSettings, _ballSpeedUpGameEvent, _allBricksAreCleared,
                              _returnBallsRequestedByPlayer, _ballRigidBody);
    }
    // A fresh value forgets the last wall hit and both hit counters of the previous flight.
    if (_ballCollision) *_ballCollision = BallCollision(this, _ballRigidBody);
    else _ballCollision.emplace(this, _ballRigidBody);
}

void Ball::Shoot(float shootDirection) {
    if (_ballMovement) _ballMovement->Shoot(shootDirection);
}

// Needs both settings objects and both of their switches; if one is missing or off, the ball uses
// the legacy speed-up and bounce rules.
bool Ball::IsUsingExponentialSpeed() const {
    return _skinSettings && _pointerSettings && _skinSettings->ShouldLoadNewFeature() &&
           _pointerSettings->UseExponentialBallSpeed();
}

bool Ball::IsFirstBall() const {
    const BallsController* balls = BallsController::instance;
    return balls && balls->FirstBall() == this;
}

void Ball::OnEnable() {
    // A flying ball's frame calls read and set its body's velocity.
    SetFrameCompanion(_ballRigidBody);
    if (_ballSkin) _ballSkin->Resume();
    else _ballSkin.emplace(this, _skinRenderer, _shopItemToUse, _mainBallSpriteChanged, _shopSettings);
}

void Ball::OnDisable() { DisposeParts(); }

void Ball::OnDestroy() {
    DisposeParts();
    // A ball kept for reuse comes back as its template made it, its parts idle until Init and its
    // body out of the simulation until launched.
    _isMainBall = false;
    if (_ballRigidBody) _ballRigidBody->SetSimulated(false);
}

void Ball::DisposeParts() {
    if (_ballMovement) _ballMovement->Dispose();
    if (_ballCollision) _ballCollision->Dispose();
    if (_ballSkin) _ballSkin->Dispose();
}

void Ball::Update() {
    if (_ballMovement) _ballMovement->OnUpdate();
}

void Ball::FixedUpdate() {
    if (_ballMovement) _ballMovement->OnFixedUpdate();
}

void Ball::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (_ballCollision) _ballCollision->OnCollisionEntered(collision);
}

}  // namespace Ricolith
