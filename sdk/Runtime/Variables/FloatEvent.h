/*
 * Names the bindable event that carries a float for FloatVariable.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class FloatEvent : public Engine::BindableEvent<float> {};

}  // namespace MorvaneSDK::Variables
