/*
 * An event asset whose typed raises carry a two-component vector of the engine's type.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class Vector2GameEvent : public GameEventBase<Engine::Vector2> {};

}  // namespace MorvaneSDK::Events::Game_Events
