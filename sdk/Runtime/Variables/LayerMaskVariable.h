/*
 * Defines the variable for the SDK's LayerMask, announced through LayerMaskEvent, with no clamping
 * override.
 */
#pragma once

#include "sdk/Runtime/Types/LayerMask.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/LayerMaskEvent.h"

namespace MorvaneSDK::Variables {

class LayerMaskVariable : public BaseVariable<MorvaneSDK::LayerMask, LayerMaskEvent> {};

}  // namespace MorvaneSDK::Variables
