#include "sdk/Runtime/Variables/StringVariableListener.h"

namespace MorvaneSDK::Variables {

StringVariableListener::~StringVariableListener() { Unregister(); }

void StringVariableListener::Awake() {
    if (!_variable) return;
    _variable->AddListener(Callback());
    registered_ = true;
}

void StringVariableListener::OnEnable() {
    if (_variable) onChanged.Invoke(_variable->Value());
}

void StringVariableListener::Start() {
    if (_variable) onChanged.Invoke(_variable->Value());
}

void StringVariableListener::OnDestroy() { Unregister(); }

void StringVariableListener::OnValueChanged(std::optional<std::string> value) { onChanged.Invoke(value); }

void StringVariableListener::Unregister() {
    if (registered_ && _variable) _variable->RemoveListener(Callback());
    registered_ = false;
}

}  // namespace MorvaneSDK::Variables
