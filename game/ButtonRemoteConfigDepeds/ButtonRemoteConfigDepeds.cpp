/*
 * Runs a coroutine that waits for the remote configuration's updated flag and shows through
 * waiting_ whether it is still waiting.
 */
#include "game/ButtonRemoteConfigDepeds/ButtonRemoteConfigDepeds.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"

namespace Ricolith {

void ButtonRemoteConfigDepeds::Awake() { bt = GetComponent<Engine::Button>(); }

void ButtonRemoteConfigDepeds::Start() {
    // OnEnable starts nothing until this is set, so an enabling that comes before Start does not
    // launch a second wait.
    started_ = true;
    StartRoutine(WaitForRemoteConfig());
}

void ButtonRemoteConfigDepeds::OnEnable() {
    if (started_) StartRoutine(WaitForRemoteConfig());
}

Engine::Routine ButtonRemoteConfigDepeds::WaitForRemoteConfig() {
    waiting_ = true;
    const std::function<bool()> updated = [] { return OvKit::FirebaseRemoteConfigController::IsUpdated; };
    co_await Engine::WaitUntil{updated};
    waiting_ = false;
}

}  // namespace Ricolith
