/*
 * Loads the text, then subscribes Store, so loading does not write back.
 */
#include "sdk/Runtime/Variables/StringVariablePrefStorage.h"

#include "engine/prefs/PlayerPrefs.h"

namespace MorvaneSDK::Variables {

void StringVariablePrefStorage::Awake() {
    if (!_variable) return;
    // Tested separately because GetString's fallback would turn a default of no text into an empty
    // string.
    if (Engine::PlayerPrefs::HasKey(_key))
        _variable->Value(Engine::PlayerPrefs::GetString(_key, _variable->DefaultValue().value_or(std::string())));
    else
        _variable->Value(_variable->DefaultValue());
    registration_ = _variable->Connect(Callback());
}

void StringVariablePrefStorage::OnDestroy() { registration_.Disconnect(); }

void StringVariablePrefStorage::Store(std::optional<std::string> value) {
    // No text is saved as empty and so reloads as empty.
    Engine::PlayerPrefs::SetString(_key, value.value_or(std::string()));
}

}  // namespace MorvaneSDK::Variables
