#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/Toggle.h"
#include "sdk/Runtime/Variables/BoolVariable.h"

namespace MorvaneSDK::Variables {

// Keeps a UI toggle and a bool variable in step both ways: the scene binds the toggle's change
// notice to OnToggle; while enabled, changes of the variable flip the toggle. Neither direction
// loops: an equal write raises nothing.
class BoolVariableToggle : public Engine::Component {
public:
    void OnToggle(bool value);

    Engine::Handle<Engine::Toggle> toggle;
    BoolVariable* variable = nullptr;  // shared asset, not owned

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StateUpdate(bool value);
    BoolVariable::Callback Callback() { return BoolVariable::Callback::Bind<&BoolVariableToggle::StateUpdate>(this); }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK::Variables
