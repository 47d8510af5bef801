/*
 * An event asset whose typed raises carry an unsigned 32-bit integer.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class UIntGameEvent : public GameEventBase<std::uint32_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
