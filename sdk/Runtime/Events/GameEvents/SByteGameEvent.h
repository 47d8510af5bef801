/*
 * An event asset whose raises carry a signed byte, -128 to 127.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class SByteGameEvent : public GameEventBase<std::int8_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
