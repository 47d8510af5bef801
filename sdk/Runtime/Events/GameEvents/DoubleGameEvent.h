/*
 * An event asset whose typed raises carry a double-precision number.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class DoubleGameEvent : public GameEventBase<double> {};

}  // namespace MorvaneSDK::Events::Game_Events
