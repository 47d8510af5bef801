/*
 * An event asset whose typed raises carry a signed 32-bit integer.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class IntGameEvent : public GameEventBase<std::int32_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
