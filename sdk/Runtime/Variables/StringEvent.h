/*
 * Names the bindable event that carries a string or no text.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class StringEvent : public Engine::BindableEvent<std::optional<std::string>> {};

}  // namespace MorvaneSDK::Variables
