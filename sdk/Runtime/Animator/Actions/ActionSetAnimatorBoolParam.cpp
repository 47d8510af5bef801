/*
 * Forwards a bool to one named animator parameter, doing nothing without an animator.
 */
#include "sdk/Runtime/Animator/Actions/ActionSetAnimatorBoolParam.h"

namespace MorvaneSDK::Actions {

void ActionSetAnimatorBoolParam::SetValue(bool value) {
    if (Engine::Animator* a = animator.Get()) a->SetBool(variableName, value);
}

}  // namespace MorvaneSDK::Actions
