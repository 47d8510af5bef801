/*
 * An event asset whose raises carry an unsigned byte, 0 to 255.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class ByteGameEvent : public GameEventBase<std::uint8_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
