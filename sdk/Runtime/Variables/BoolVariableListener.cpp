/*
 * Ties the subscription to Awake and OnDestroy, so enabling and disabling leave it connected.
 */
#include "sdk/Runtime/Variables/BoolVariableListener.h"

namespace MorvaneSDK::Variables {

void BoolVariableListener::Awake() {
    if (!_variable) return;
    registration_ = _variable->Connect(Callback());
}

void BoolVariableListener::OnEnable() {
    // Repeats the current value even if it was already forwarded while disabled.
    if (_variable) onChanged.Invoke(_variable->Value());
}

void BoolVariableListener::Start() {
    if (_variable) onChanged.Invoke(_variable->Value());
}

void BoolVariableListener::OnDestroy() { registration_.Disconnect(); }

void BoolVariableListener::OnValueChanged(bool value) { onChanged.Invoke(value); }

}  // namespace MorvaneSDK::Variables
