/*
 * Fixes the listener template to signed 8-bit payloads, -128 to 127, pairing SByteGameEvent with
 * SByteResponseEvent; ByteResponseEvent is the unsigned counterpart.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/SByteGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/SByteResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class SByteGameEventListener
    : public BaseGameEventListener<std::int8_t, Game_Events::SByteGameEvent, Responses::SByteResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
