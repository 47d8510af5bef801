/*
 * Fixes the listener template to unsigned 32-bit payloads, pairing UIntGameEvent with
 * UIntResponseEvent; the class adds no members of its own.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/UIntGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/UIntResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class UIntGameEventListener
    : public BaseGameEventListener<std::uint32_t, Game_Events::UIntGameEvent, Responses::UIntResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
