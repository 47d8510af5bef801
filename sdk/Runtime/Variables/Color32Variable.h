/*
 * Defines the variable for the SDK's Color32, announced through Color32Event, with no clamping
 * override.
 */
#pragma once

#include "sdk/Runtime/Types/Color32.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/Color32Event.h"

namespace MorvaneSDK::Variables {

class Color32Variable : public BaseVariable<MorvaneSDK::Color32, Color32Event> {};

}  // namespace MorvaneSDK::Variables
