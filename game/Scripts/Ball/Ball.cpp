#include "game/Scripts/Ball/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

bool Ball::IsSpeedUp() const { return _ballMovement && _ballMovement->IsSpeedUp(); }

void Ball::Init() {
    const Engine::Transform* parent = transform().Parent();
    _isMainBall = parent && parent->gameObject().Name() == Tag::MAINBALL;
    if (_isMainBall) transform().SetLocalPosition({});
    _ballMovement = std::make_unique<BallMovement>(this, _pointerSettings, _ballSpeedUpGameEvent, _allBricksAreCleared,
                                                   _returnBallsRequestedByPlayer, _ballRigidBody);
    _ballCollision = std::make_unique<BallCollision>(this, _ballRigidBody);
}

void Ball::Shoot(float shootDirection) {
    if (_ballMovement) _ballMovement->Shoot(shootDirection);
}

bool Ball::IsUsingExponentialSpeed() const {
    return _skinSettings && _pointerSettings && _skinSettings->ShouldLoadNewFeature() &&
           _pointerSettings->UseExponentialBallSpeed();
}

bool Ball::IsFirstBall() const {
    const BallsController* balls = BallsController::instance;
    return balls && balls->FirstBall() == this;
}

void Ball::OnEnable() {
    _ballSkin = std::make_unique<BallSkin>(this, _skinRenderer, _shopItemToUse, _mainBallSpriteChanged, _shopSettings);
}

void Ball::OnDisable() { DisposeParts(); }
void Ball::OnDestroy() { DisposeParts(); }

void Ball::DisposeParts() {
    if (_ballMovement) _ballMovement->Dispose();
    if (_ballCollision) _ballCollision->Dispose();
    if (_ballSkin) _ballSkin->Dispose();
    _ballSkin.reset();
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
