#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Events/Responses/BoolResponseEvent.h"
#include "sdk/Runtime/Variables/BoolVariable.h"

namespace MorvaneSDK::Variables {

// Forwards a bool variable into onChanged: every change from creation to destruction (also while
// disabled), and the current value when enabled and again when started.
class BoolVariableListener : public Engine::Component {
public:
    BoolVariable* _variable = nullptr;  // shared asset, not owned
    Events::Responses::BoolResponseEvent onChanged;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool value);
    BoolVariable::Callback Callback() {
        return BoolVariable::Callback::Bind<&BoolVariableListener::OnValueChanged>(this);
    }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK::Variables
