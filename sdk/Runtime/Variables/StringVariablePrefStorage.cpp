#include "sdk/Runtime/Variables/StringVariablePrefStorage.h"

#include "engine/prefs/PlayerPrefs.h"

namespace MorvaneSDK::Variables {

StringVariablePrefStorage::~StringVariablePrefStorage() { Unregister(); }

void StringVariablePrefStorage::Awake() {
    if (!_variable) return;
    if (Engine::PlayerPrefs::HasKey(_key))
        _variable->Value(Engine::PlayerPrefs::GetString(_key, _variable->DefaultValue().value_or(std::string())));
    else
        _variable->Value(_variable->DefaultValue());
    _variable->AddListener(Callback());
    registered_ = true;
}

void StringVariablePrefStorage::OnDestroy() { Unregister(); }

void StringVariablePrefStorage::Store(std::optional<std::string> value) {
    Engine::PlayerPrefs::SetString(_key, value.value_or(std::string()));
}

void StringVariablePrefStorage::Unregister() {
    if (registered_ && _variable) _variable->RemoveListener(Callback());
    registered_ = false;
}

}  // namespace MorvaneSDK::Variables
