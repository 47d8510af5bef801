/*
 * Joins BaseVariable to the SDK's own Vector4 values and their Vector4Event, adding no members.
 */
#pragma once

#include "sdk/Runtime/Types/Vector4.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/Vector4Event.h"

namespace MorvaneSDK::Variables {

class Vector4Variable : public BaseVariable<MorvaneSDK::Vector4, Vector4Event> {};

}  // namespace MorvaneSDK::Variables
