/*
 * An event asset whose typed raises carry an unsigned 64-bit integer.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class ULongGameEvent : public GameEventBase<std::uint64_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
