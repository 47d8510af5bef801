/*
 * An event asset whose typed raises carry a signed 64-bit integer.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class LongGameEvent : public GameEventBase<std::int64_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
