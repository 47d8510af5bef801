/*
 * Fixes the listener template to unsigned 16-bit payloads, 0 to 65535, pairing UShortGameEvent
 * with UShortResponseEvent; the class adds no members of its own.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/UShortGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/UShortResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class UShortGameEventListener
    : public BaseGameEventListener<std::uint16_t, Game_Events::UShortGameEvent, Responses::UShortResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
