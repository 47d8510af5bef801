/*
 * Passes the engine's three update calls on to the matching callback lists and keeps a single
 * registered relay. EnsureExists does not store the relay it makes; it relies on Awake to do so,
 * and Awake also settles what happens to a second relay.
 */
#include "sdk/Runtime/Utils/SingletonUpdateRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace MorvaneSDK::Utils {

SingletonUpdateRunner& SingletonUpdateRunner::EnsureExists() {
    if (SingletonUpdateRunner* existing = Instance()) return *existing;
    Engine::GameObject& object = Engine::Runtime::Current().ActiveScene().CreateObject("[SingletonUpdateRunner]");
    object.SetHidden(true);
    // Awake runs inside AddComponent and registers the relay.
    return object.AddComponent<SingletonUpdateRunner>();
}

void SingletonUpdateRunner::Awake() {
    // A duplicate leaves instance_ alone, so callbacks already added to the first relay keep
    // running.
    if (SingletonUpdateRunner* existing = Instance(); existing && existing != this) {
        Engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void SingletonUpdateRunner::Run(const SnapshotList<Engine::Action>& list) {
    if (list.Empty()) return;
    list.Walk([](const Engine::Action& callback) { callback(); });
}

void SingletonUpdateRunner::Update() { Run(onUpdate_); }
void SingletonUpdateRunner::LateUpdate() { Run(onLateUpdate_); }
void SingletonUpdateRunner::FixedUpdate() { Run(onFixedUpdate_); }

}  // namespace MorvaneSDK::Utils
