/*
 * Ties an unsigned byte event to its response list: while the component is enabled, each value
 * raised invokes the response.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/ByteGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/ByteResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class ByteGameEventListener
    : public BaseGameEventListener<std::uint8_t, Game_Events::ByteGameEvent, Responses::ByteResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
