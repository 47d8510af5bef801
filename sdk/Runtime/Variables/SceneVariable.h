#pragma once

#include <memory>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/SceneInfo.h"
#include "sdk/Runtime/Variables/SceneInfoEvent.h"

namespace MorvaneSDK::Variables {

class SceneVariable : public BaseVariable<std::shared_ptr<SceneInfo>, SceneInfoEvent> {
public:
    using BaseVariable::Value;
    std::shared_ptr<SceneInfo> Value() const override { return _value; }
    // Answers true, yet only the stored read-only flag refuses writes.
    bool ReadOnly() const override { return true; }
};

}  // namespace MorvaneSDK::Variables
