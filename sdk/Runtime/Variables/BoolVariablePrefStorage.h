#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Variables/BoolVariable.h"

namespace MorvaneSDK::Variables {

// Loads a bool variable from the preference store when created (the int under _key, greater than
// 0 is true; absent gives the variable's default) and writes each later change back as 1 or 0.
// The key is used as given; the store is never flushed here.
class BoolVariablePrefStorage : public Engine::Component {
public:
    std::string _key;
    BoolVariable* _variable = nullptr;  // shared asset, not owned

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Store(bool value);
    BoolVariable::Callback Callback() { return BoolVariable::Callback::Bind<&BoolVariablePrefStorage::Store>(this); }

    Engine::ScopedConnection registration_;
};

}  // namespace MorvaneSDK::Variables
