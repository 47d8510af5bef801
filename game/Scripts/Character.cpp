/*
 * Copies Pointer's x every frame while y and z stay as read in Awake, and switches the MainBall
 * object on and off. Either singleton may be absent, and then its step is skipped.
 */
#include "game/Scripts/Character.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/GameManager/MainBall.h"
#include "game/Scripts/Pointer.h"

namespace Ricolith {

Character::Character() { instance = this; }
Character::~Character() {
    // A replacement created earlier has already taken the pointer, so its registration must
    // survive.
    if (instance == this) instance = nullptr;
}

void Character::Awake() { originalPosition = transform().Position(); }

void Character::Update() { FollowLauncher(); }

void Character::FollowLauncher() {
    if (!Pointer::instance) return;
    transform().SetPosition({Pointer::instance->transform().Position().x, originalPosition.y, originalPosition.z});
}

void Character::ShowBallSprite() {
    FollowLauncher();
    if (MainBall::instance) MainBall::instance->gameObject().SetActive(true);
}

void Character::HideBallSprite() {
    if (MainBall::instance) MainBall::instance->gameObject().SetActive(false);
}

}  // namespace Ricolith
