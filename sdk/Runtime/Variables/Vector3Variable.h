/*
 * Joins BaseVariable to Engine::Vector3 values and their Vector3Event, adding no members.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/Vector3Event.h"

namespace MorvaneSDK::Variables {

class Vector3Variable : public BaseVariable<Engine::Vector3, Vector3Event> {};

}  // namespace MorvaneSDK::Variables
