#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Events/Responses/StringResponseEvent.h"
#include "sdk/Runtime/Variables/IntVariable.h"

namespace MorvaneSDK {

// Shows an int variable as text: while enabled, pushes the value in decimal to onUpdate once on
// enabling and again on every change.
class TextIntVariableUpdateListener : public Engine::Component {
public:
    Variables::IntVariable* variable = nullptr;  // shared asset, not owned
    Events::Responses::StringResponseEvent onUpdate;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateText();
    Engine::Action Callback() { return Engine::Action::Bind<&TextIntVariableUpdateListener::UpdateText>(this); }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK
