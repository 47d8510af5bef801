/*
 * Bindable event carrying optional text; handlers must allow for nullopt as well as an empty
 * string.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class StringResponseEvent : public Engine::BindableEvent<std::optional<std::string>> {};

}  // namespace MorvaneSDK::Events::Responses
