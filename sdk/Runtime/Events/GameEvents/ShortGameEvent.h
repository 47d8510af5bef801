/*
 * An event asset whose raises carry a signed 16-bit integer, -32768 to 32767.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class ShortGameEvent : public GameEventBase<std::int16_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
