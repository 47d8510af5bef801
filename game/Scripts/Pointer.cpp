/*
 * Turns the launcher towards the held pointer and moves it to where the next volley starts. While
 * button 0 is down, Update converts the screen point to world space, takes its angle from straight
 * up, clamps it and stores it in lastRotation. A point over the UI or below the launcher still
 * turns it; isShotAllowed is what reports such a point as no shot. ShowFirstBallDropPoint places
 * the marker that BallsDestinationPosition returns, and MoveToBallInstantly moves the launcher and
 * hides the marker.
 */
#include "game/Scripts/Pointer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/Scripts/Character.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

namespace {
constexpr float kRadToDeg = 57.29578f;

// Degrees from +x, counter-clockwise, in [-180, 180], of the direction from the transform to the
// point; 0 when they (nearly) coincide.
float LookAt2DAngle(const Engine::Transform& t, Engine::Vector3 lookAt) {
    const Engine::Vector3 from = t.Position();
    const float dx = lookAt.x - from.x;
    const float dy = lookAt.y - from.y;
    const float dz = lookAt.z - from.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= 0.00001f) return 0.0f;
    return std::atan2(dy, dx) * kRadToDeg;
}

// Falls back on a camera found in the scene when none is the main one.
Engine::Camera* FindCamera() {
    if (Engine::Camera* main = Engine::Camera::Main()) return main;
    return Engine::FindObjectOfType<Engine::Camera>();
}
}  // namespace

Pointer::Pointer() { instance = this; }
Pointer::~Pointer() {
    if (instance == this) instance = nullptr;
}

void Pointer::Awake() {
    if (!cam) cam = FindCamera();
    if (_pointerSettings)
        _rotationLimitRemote = std::make_unique<RangedRemoteValue<float>>(
            _pointerSettings->RemoteMaxAimAngleKey(), _pointerSettings->DefaultMaxAimingAngle(), PointerSettings::AimAngleRange);
    if (_firstBallDropImage) {
        // The marker starts at the launcher, so BallsDestinationPosition is usable before a ball
        // has dropped. It is then detached, so that it does not move or turn with the launcher.
        _firstBallDropImage->SetPosition(transform().Position());
        _firstBallDropImage->SetParent(nullptr, true);
        _firstBallDropImage->gameObject().SetActive(false);
    }
}

bool Pointer::LoadNewFeature() const { return _skinSettings && _skinSettings->ShouldLoadNewFeature(); }

// The legacy limit applies without the new feature or without settings. Otherwise the local
// default is used when it is forced or no remote value exists, and the remote value in the
// remaining case.
float Pointer::GetRotationLimit() {
    if (!LoadNewFeature()) return LegacyRotationLimit;
    if (!_pointerSettings) return LegacyRotationLimit;
    if (_pointerSettings->ForceUseLocalMaxAimingAngle() || !_rotationLimitRemote) return _pointerSettings->DefaultMaxAimingAngle();
    return _rotationLimitRemote->Value();
}

bool Pointer::isOverlapUI() const {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) return false;
    if (events->IsPointerOverGameObject()) return true;
    // A touch is looked up by its finger id, apart from the default pointer tested above.
    return Engine::Input::TouchCount() > 0 && events->IsPointerOverGameObject(Engine::Input::GetTouch(0).fingerId);
}

// Judges the point and UI state from the last frame with the button down, so it can still be asked
// after release. A point level with the launcher is allowed.
bool Pointer::isShotAllowed() const { return _mousePos.y >= transform().Position().y && !_isClickUI; }

void Pointer::Update() {
    if (!Engine::Input::GetMouseButton(0)) return;
    _isClickUI = isOverlapUI();
    if (!cam) cam = FindCamera();
    if (!cam) return;
    _mousePos = cam->ScreenToWorldPoint(Engine::Input::MousePosition());
    // Rotation 0 points up, hence the 90 degrees taken off: a target at 45 degrees gives -45, a
    // turn to the right. A target at -135, low on the left, gives -225, which wraps to 135 and
    // clamps to the left limit; without the wrap it would clamp to the right one.
    float a = LookAt2DAngle(transform(), _mousePos) - 90.0f;
    if (a < -180.0f) a += 360.0f;
    const float limit = GetRotationLimit();
    a = Engine::Mathf::Clamp(a, -limit, limit);
    transform().SetRotation(a);
    lastRotation = a;
}

Engine::Vector3 Pointer::BallsDestinationPosition() const {
    return _firstBallDropImage ? _firstBallDropImage->Position() : transform().Position();
}

void Pointer::ShowFirstBallDropPoint(Engine::Vector3 firstBallDropPosition) {
    if (!_firstBallDropImage) return;
    const Engine::Vector3 at = transform().Position();
    // Only x follows the ball, kept within the field; y and z stay the launcher's. The position is
    // set even when the marker is not shown, because BallsDestinationPosition reads it either way.
    _firstBallDropImage->SetPosition({GameBounds::ClampX(firstBallDropPosition.x), at.y, at.z});
    _firstBallDropImage->gameObject().SetActive(LoadNewFeature());
}

void Pointer::MoveToBallInstantly(Engine::Vector3 ballPosition) {
    const Engine::Vector3 at = transform().Position();
    // The launcher slides along x only, so its height stays the same from volley to volley.
    transform().SetPosition({GameBounds::ClampX(ballPosition.x), at.y, at.z});
    if (Character::instance) Character::instance->ShowBallSprite();
    if (_firstBallDropImage) _firstBallDropImage->gameObject().SetActive(false);
}

}  // namespace Ricolith
