#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::Actions {

class ActionSetAnimatorBoolParam : public Engine::Component {
public:
    // Sets the bool parameter variableName of animator.
    void SetValue(bool value);

    Engine::Handle<Engine::Animator> animator;
    std::string variableName;
};

}  // namespace MorvaneSDK::Actions
