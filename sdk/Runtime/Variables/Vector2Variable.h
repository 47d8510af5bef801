/*
 * Joins BaseVariable to Engine::Vector2 values and their Vector2Event, adding no members.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/Vector2Event.h"

namespace MorvaneSDK::Variables {

class Vector2Variable : public BaseVariable<Engine::Vector2, Vector2Event> {};

}  // namespace MorvaneSDK::Variables
