#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Variables/StringVariable.h"

namespace MorvaneSDK::Variables {

// Loads a text variable from the preference store when created (the string under _key; absent
// gives the variable's default) and writes each later change back (no text as the empty text).
// The key is used as given; the store is never flushed here.
class StringVariablePrefStorage : public Engine::Component {
public:
    std::string _key;
    StringVariable* _variable = nullptr;  // shared asset, not owned

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Store(std::optional<std::string> value);
    StringVariable::Callback Callback() {
        return StringVariable::Callback::Bind<&StringVariablePrefStorage::Store>(this);
    }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK::Variables
