/*
 * An event asset whose typed raises carry a three-component vector of the engine's type.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class Vector3GameEvent : public GameEventBase<Engine::Vector3> {};

}  // namespace MorvaneSDK::Events::Game_Events
