/*
 * Defines the bool variable, announced through BoolEvent, adding nothing to BaseVariable.
 */
#pragma once

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/BoolEvent.h"

namespace MorvaneSDK::Variables {

class BoolVariable : public BaseVariable<bool, BoolEvent> {};

}  // namespace MorvaneSDK::Variables
