/*
 * Defines a text variable that keeps no text distinct from the empty string, announced through
 * StringEvent.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/StringEvent.h"

namespace MorvaneSDK::Variables {

class StringVariable : public BaseVariable<std::optional<std::string>, StringEvent> {};

}  // namespace MorvaneSDK::Variables
