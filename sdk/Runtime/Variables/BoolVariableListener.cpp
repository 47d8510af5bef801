#include "sdk/Runtime/Variables/BoolVariableListener.h"

namespace MorvaneSDK::Variables {

BoolVariableListener::~BoolVariableListener() { Unregister(); }

void BoolVariableListener::Awake() {
    if (!_variable) return;
    _variable->AddListener(Callback());
    registered_ = true;
}

void BoolVariableListener::OnEnable() {
    if (_variable) onChanged.Invoke(_variable->Value());
}

void BoolVariableListener::Start() {
    if (_variable) onChanged.Invoke(_variable->Value());
}

void BoolVariableListener::OnDestroy() { Unregister(); }

void BoolVariableListener::OnValueChanged(bool value) { onChanged.Invoke(value); }

void BoolVariableListener::Unregister() {
    if (registered_ && _variable) _variable->RemoveListener(Callback());
    registered_ = false;
}

}  // namespace MorvaneSDK::Variables
