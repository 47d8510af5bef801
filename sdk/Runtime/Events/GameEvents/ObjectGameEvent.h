/*
 * An event asset whose raises carry a handle to the engine's base Object type.
 */
#pragma once

#include "engine/core/Object.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class ObjectGameEvent : public GameEventBase<Engine::Handle<Engine::Object>> {};

}  // namespace MorvaneSDK::Events::Game_Events
