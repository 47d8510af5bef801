#include "sdk/Runtime/Variables/BoolVariablePrefStorage.h"

#include "engine/prefs/PlayerPrefs.h"

namespace MorvaneSDK::Variables {

void BoolVariablePrefStorage::Awake() {
    if (!_variable) return;
    // Loaded before the write-back is added, so loading never writes the store.
    _variable->Value(Engine::PlayerPrefs::GetInt(_key, _variable->DefaultValue() ? 1 : 0) > 0);
    registration_ = _variable->Connect(Callback());
}

void BoolVariablePrefStorage::OnDestroy() { registration_.Disconnect(); }

void BoolVariablePrefStorage::Store(bool value) { Engine::PlayerPrefs::SetInt(_key, value ? 1 : 0); }

}  // namespace MorvaneSDK::Variables
