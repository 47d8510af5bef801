/*
 * Subscribes to the variable from OnEnable to OnDisable only.
 */
#include "sdk/Runtime/Variables/BoolVariableToggle.h"

namespace MorvaneSDK::Variables {

void BoolVariableToggle::OnToggle(bool value) {
    if (variable) variable->Value(value);
}

void BoolVariableToggle::OnEnable() {
    if (!variable) return;
    // Copies the current value first, making up for changes missed while disabled.
    if (Engine::Toggle* t = toggle.Get()) t->SetIsOn(variable->Value());
    registration_ = variable->Connect(Callback());
}

void BoolVariableToggle::OnDisable() { registration_.Disconnect(); }

void BoolVariableToggle::StateUpdate(bool value) {
    Engine::Toggle* t = toggle.Get();
    // A change that began at the toggle finds it already equal and stops here.
    if (t && t->IsOn() != value) t->SetIsOn(value);
}

}  // namespace MorvaneSDK::Variables
