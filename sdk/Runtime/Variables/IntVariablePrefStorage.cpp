/*
 * Routes both Awake and Init through Begin, which loads the stored int and then subscribes Store.
 */
#include "sdk/Runtime/Variables/IntVariablePrefStorage.h"

#include "engine/prefs/PlayerPrefs.h"

namespace MorvaneSDK::Variables {

void IntVariablePrefStorage::Init(std::int32_t defaultValue) { Begin(defaultValue); }

void IntVariablePrefStorage::Awake() {
    if (initializeOnAwake && _variable) Begin(_variable->DefaultValue());
}

void IntVariablePrefStorage::OnDestroy() {
    if (!initialized) return;
    initialized = false;
    registration_.Disconnect();
}

void IntVariablePrefStorage::Begin(std::int32_t defaultValue) {
    // Without a variable the flag stays false, so a later Init can still start it.
    if (initialized || !_variable) return;
    initialized = true;
    _variable->Value(Engine::PlayerPrefs::GetInt(_key, defaultValue));
    // Connected after the load, so loading does not call Store.
    registration_ = _variable->Connect(Callback());
}

void IntVariablePrefStorage::Store(std::int32_t value) { Engine::PlayerPrefs::SetInt(_key, value); }

}  // namespace MorvaneSDK::Variables
