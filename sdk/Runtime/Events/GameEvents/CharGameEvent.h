/*
 * An event asset whose raises carry one UTF-16 code unit.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class CharGameEvent : public GameEventBase<char16_t> {};

}  // namespace MorvaneSDK::Events::Game_Events
