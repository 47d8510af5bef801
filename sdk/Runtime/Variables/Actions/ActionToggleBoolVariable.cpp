/*
 * Passes writes to the assigned variable's setter; with no variable assigned, both calls do
 * nothing.
 */
#include "sdk/Runtime/Variables/Actions/ActionToggleBoolVariable.h"

namespace MorvaneSDK::Actions {

void ActionToggleBoolVariable::SetValue(bool value) {
    if (variable) variable->Value(value);
}

void ActionToggleBoolVariable::Flip() {
    if (variable) variable->Value(!variable->Value());
}

}  // namespace MorvaneSDK::Actions
