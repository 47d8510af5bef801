#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

// The event asset without a value, the kind most components hold.
class GameEvent : public GameEventBase<> {};

}  // namespace MorvaneSDK::Events::Game_Events
