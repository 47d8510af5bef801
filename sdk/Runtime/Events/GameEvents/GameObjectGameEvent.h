/*
 * An event asset whose raises carry an engine handle to a game object, not a raw pointer.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class GameObjectGameEvent : public GameEventBase<Engine::Handle<Engine::GameObject>> {};

}  // namespace MorvaneSDK::Events::Game_Events
