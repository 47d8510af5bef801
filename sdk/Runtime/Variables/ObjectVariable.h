/*
 * Defines a variable that refers to any engine Object through a Handle, announced through
 * ObjectEvent.
 */
#pragma once

#include "engine/core/Object.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/ObjectEvent.h"

namespace MorvaneSDK::Variables {

class ObjectVariable : public BaseVariable<Engine::Handle<Engine::Object>, ObjectEvent> {};

}  // namespace MorvaneSDK::Variables
