/*
 * Fixes the listener template to signed 16-bit payloads, -32768 to 32767, pairing ShortGameEvent
 * with ShortResponseEvent; the class adds no members.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/ShortGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/ShortResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class ShortGameEventListener
    : public BaseGameEventListener<std::int16_t, Game_Events::ShortGameEvent, Responses::ShortResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
