/*
 * An event asset whose typed raises carry true or false.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class BoolGameEvent : public GameEventBase<bool> {};

}  // namespace MorvaneSDK::Events::Game_Events
