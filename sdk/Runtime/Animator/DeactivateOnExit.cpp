/*
 * Switches off the animator's whole game object on state exit, whichever state carries the hook.
 */
#include "sdk/Runtime/Animator/DeactivateOnExit.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace MorvaneSDK::Analytics {

void DeactivateOnExit::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/) {
    animator.gameObject().SetActive(false);
}

}  // namespace MorvaneSDK::Analytics
