/*
 * Fires a caller-named trigger on the animator, doing nothing without one.
 */
#include "sdk/Runtime/Animator/Actions/ActionSetAnimatorTrigger.h"

namespace MorvaneSDK::Actions {

void ActionSetAnimatorTrigger::SetTrigger(const std::string& name) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace MorvaneSDK::Actions
