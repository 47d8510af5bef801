#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Events/Responses/StringResponseEvent.h"
#include "sdk/Runtime/Variables/StringVariable.h"

namespace MorvaneSDK::Variables {

// Forwards a string variable into onChanged: every change from creation to destruction (also
// while disabled), and the current value when enabled and again when started.
class StringVariableListener : public Engine::Component {
public:
    StringVariable* _variable = nullptr;  // shared asset, not owned
    Events::Responses::StringResponseEvent onChanged;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(std::optional<std::string> value);
    StringVariable::Callback Callback() {
        return StringVariable::Callback::Bind<&StringVariableListener::OnValueChanged>(this);
    }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK::Variables
