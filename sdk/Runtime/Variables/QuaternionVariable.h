/*
 * Defines the variable for the SDK's Quaternion, announced through QuaternionEvent, adding nothing
 * to the base class.
 */
#pragma once

#include "sdk/Runtime/Types/Quaternion.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/QuaternionEvent.h"

namespace MorvaneSDK::Variables {

class QuaternionVariable : public BaseVariable<MorvaneSDK::Quaternion, QuaternionEvent> {};

}  // namespace MorvaneSDK::Variables
