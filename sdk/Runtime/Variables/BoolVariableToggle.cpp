#include "sdk/Runtime/Variables/BoolVariableToggle.h"

namespace MorvaneSDK::Variables {

BoolVariableToggle::~BoolVariableToggle() {
    if (variable) variable->RemoveListener(Callback());
}

void BoolVariableToggle::OnToggle(bool value) {
    if (variable) variable->Value(value);
}

void BoolVariableToggle::OnEnable() {
    if (!variable) return;
    if (Engine::Toggle* t = toggle.Get()) t->SetIsOn(variable->Value());
    variable->AddListener(Callback());
}

void BoolVariableToggle::OnDisable() {
    if (variable) variable->RemoveListener(Callback());
}

void BoolVariableToggle::StateUpdate(bool value) {
    Engine::Toggle* t = toggle.Get();
    if (t && t->IsOn() != value) t->SetIsOn(value);
}

}  // namespace MorvaneSDK::Variables
