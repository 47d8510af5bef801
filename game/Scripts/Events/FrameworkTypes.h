#pragma once

#include "sdk/Runtime/Events/GameEvents/BoolGameEvent.h"
#include "sdk/Runtime/Events/GameEvents/FloatGameEvent.h"
#include "sdk/Runtime/Events/GameEvents/GameEvent.h"
#include "sdk/Runtime/Events/GameEvents/IntGameEvent.h"
#include "sdk/Runtime/Variables/BoolVariable.h"
#include "sdk/Runtime/Variables/IntVariable.h"

// The framework's event and value assets under the short names the game uses.
namespace Ricolith {

using GameEvent = MorvaneSDK::Events::Game_Events::GameEvent;
using BoolGameEvent = MorvaneSDK::Events::Game_Events::BoolGameEvent;
using IntGameEvent = MorvaneSDK::Events::Game_Events::IntGameEvent;
using FloatGameEvent = MorvaneSDK::Events::Game_Events::FloatGameEvent;
using IntVariable = MorvaneSDK::Variables::IntVariable;
using BoolVariable = MorvaneSDK::Variables::BoolVariable;

}  // namespace Ricolith
