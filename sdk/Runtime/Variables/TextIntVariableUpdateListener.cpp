/*
 * Subscribes a callback without arguments, so enabling and changes share UpdateText.
 */
#include "sdk/Runtime/Variables/TextIntVariableUpdateListener.h"

#include <string>

namespace MorvaneSDK {

void TextIntVariableUpdateListener::OnEnable() {
    if (!variable) return;
    registration_ = variable->Connect(Callback());
    UpdateText();
}

void TextIntVariableUpdateListener::OnDisable() { registration_.Disconnect(); }

// Needs a non-null variable; OnEnable checks that before connecting.
void TextIntVariableUpdateListener::UpdateText() { onUpdate.Invoke(std::to_string(variable->Value())); }

}  // namespace MorvaneSDK
