/*
 * An event asset whose raises carry an unsigned 16-bit integer, 0 to 65535.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class UShortGameEvent : public GameEventBase<std::uint16_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
