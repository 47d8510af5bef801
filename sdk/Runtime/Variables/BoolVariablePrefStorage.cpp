#include "sdk/Runtime/Variables/BoolVariablePrefStorage.h"

#include "engine/prefs/PlayerPrefs.h"

namespace MorvaneSDK::Variables {

BoolVariablePrefStorage::~BoolVariablePrefStorage() { Unregister(); }

void BoolVariablePrefStorage::Awake() {
    if (!_variable) return;
    // Loaded before the write-back is added, so loading never writes the store.
    _variable->Value(Engine::PlayerPrefs::GetInt(_key, _variable->DefaultValue() ? 1 : 0) > 0);
    _variable->AddListener(Callback());
    registered_ = true;
}

void BoolVariablePrefStorage::OnDestroy() { Unregister(); }

void BoolVariablePrefStorage::Store(bool value) { Engine::PlayerPrefs::SetInt(_key, value ? 1 : 0); }

void BoolVariablePrefStorage::Unregister() {
    if (registered_ && _variable) _variable->RemoveListener(Callback());
    registered_ = false;
}

}  // namespace MorvaneSDK::Variables
