/*
 * An event asset whose raises carry an optional string, so absent and empty stay distinct.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class StringGameEvent : public GameEventBase<std::optional<std::string>> {};

}  // namespace MorvaneSDK::Events::Game_Events
