/*
 * Fixes the listener template to unsigned 64-bit payloads, pairing ULongGameEvent with
 * ULongResponseEvent; the class adds no members of its own.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/ULongGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/ULongResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class ULongGameEventListener
    : public BaseGameEventListener<std::uint64_t, Game_Events::ULongGameEvent, Responses::ULongResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
