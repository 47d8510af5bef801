#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::Actions {

class ActionSetAnimatorTrigger : public Engine::Component {
public:
    // Sets the trigger parameter of that name on animator.
    void SetTrigger(const std::string& name);

    Engine::Handle<Engine::Animator> animator;
};

}  // namespace MorvaneSDK::Actions
