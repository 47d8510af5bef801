#include "sdk/Runtime/Variables/TextIntVariableUpdateListener.h"

#include <string>

namespace MorvaneSDK {

// An object torn down without its hooks (the whole runtime going) must not stay registered.
TextIntVariableUpdateListener::~TextIntVariableUpdateListener() {
    if (variable) variable->RemoveListener(Callback());
}

void TextIntVariableUpdateListener::OnEnable() {
    if (!variable) return;
    variable->AddListener(Callback());
    UpdateText();
}

void TextIntVariableUpdateListener::OnDisable() {
    if (variable) variable->RemoveListener(Callback());
}

void TextIntVariableUpdateListener::UpdateText() { onUpdate.Invoke(std::to_string(variable->Value())); }

}  // namespace MorvaneSDK
