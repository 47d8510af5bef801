/*
 * Keeps one subscription from Awake to OnDestroy, passing optional text on unchanged, so no text
 * stays distinct from empty text.
 */
#include "sdk/Runtime/Variables/StringVariableListener.h"

namespace MorvaneSDK::Variables {

void StringVariableListener::Awake() {
    if (!_variable) return;
    registration_ = _variable->Connect(Callback());
}

void StringVariableListener::OnEnable() {
    if (_variable) onChanged.Invoke(_variable->Value());
}

void StringVariableListener::Start() {
    // Sends the value again, even if OnEnable has already sent it.
    if (_variable) onChanged.Invoke(_variable->Value());
}

void StringVariableListener::OnDestroy() { registration_.Disconnect(); }

void StringVariableListener::OnValueChanged(std::optional<std::string> value) { onChanged.Invoke(value); }

}  // namespace MorvaneSDK::Variables
