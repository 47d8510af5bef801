/*
 * An event asset whose typed raises carry a single-precision number.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class FloatGameEvent : public GameEventBase<float> {};

}  // namespace MorvaneSDK::Events::Game_Events
