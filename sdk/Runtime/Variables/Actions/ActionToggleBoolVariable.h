#pragma once

#include "engine/core/Component.h"
#include "sdk/Runtime/Variables/BoolVariable.h"

namespace MorvaneSDK::Actions {

// Writes a bool variable through its setter (its read-only and change rules apply).
class ActionToggleBoolVariable : public Engine::Component {
public:
    void SetValue(bool value);
    // Writes the negation of the current value.
    void Flip();

    Variables::BoolVariable* variable = nullptr;  // shared asset, not owned
};

}  // namespace MorvaneSDK::Actions
