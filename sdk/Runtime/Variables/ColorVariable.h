/*
 * Defines the variable for the engine's Color, announced through ColorEvent, without clamping
 * override.
 */
#pragma once

#include "engine/math/Color.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/ColorEvent.h"

namespace MorvaneSDK::Variables {

class ColorVariable : public BaseVariable<Engine::Color, ColorEvent> {};

}  // namespace MorvaneSDK::Variables
