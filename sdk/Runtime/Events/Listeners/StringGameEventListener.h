/*
 * Fixes the listener template to optional text payloads, so an absent string (nullopt) stays
 * distinct from an empty one on its way to the StringResponseEvent.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/Runtime/Events/GameEvents/StringGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/StringResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class StringGameEventListener : public BaseGameEventListener<std::optional<std::string>, Game_Events::StringGameEvent,
                                                             Responses::StringResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
