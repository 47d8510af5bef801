#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Variables/IntVariable.h"

namespace MorvaneSDK::Variables {

// Loads an int variable from the preference store (the int under _key; absent gives the default)
// and writes each later change back. Starts when created with the variable's default, or, with
// initializeOnAwake off, when Init is called with a default; at most once per life of the
// component. The key is used as given; the store is never flushed here.
class IntVariablePrefStorage : public Engine::Component {
public:
    void Init(std::int32_t defaultValue);

    std::string _key;
    IntVariable* _variable = nullptr;  // shared asset, not owned
    bool initializeOnAwake = true;
    bool initialized = false;  // run-time

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Begin(std::int32_t defaultValue);
    void Store(std::int32_t value);
    IntVariable::Callback Callback() { return IntVariable::Callback::Bind<&IntVariablePrefStorage::Store>(this); }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK::Variables
