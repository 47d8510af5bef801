/*
 * Fixes the listener template to signed 32-bit payloads, pairing IntGameEvent with
 * IntResponseEvent; the class adds no members of its own.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/IntGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/IntResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class IntGameEventListener
    : public BaseGameEventListener<std::int32_t, Game_Events::IntGameEvent, Responses::IntResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
