/*
 * Defines a variable holding one UTF-16 code unit, announced through CharEvent.
 */
#pragma once

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/CharEvent.h"

namespace MorvaneSDK::Variables {

class CharVariable : public BaseVariable<char16_t, CharEvent> {};

}  // namespace MorvaneSDK::Variables
