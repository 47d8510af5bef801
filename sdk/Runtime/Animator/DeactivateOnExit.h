#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace MorvaneSDK::Analytics {

// A state hook: when the animator leaves the state that carries it, the animator's object is
// deactivated.
class DeactivateOnExit : public Engine::StateMachineBehaviour {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

}  // namespace MorvaneSDK::Analytics
