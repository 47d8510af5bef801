/*
 * Fixes the listener template to game object payloads, carried as an Engine::Handle rather than a
 * raw pointer; event and response must both use that same handle type.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/Runtime/Events/GameEvents/GameObjectGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/GameObjectResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class GameObjectGameEventListener
    : public BaseGameEventListener<Engine::Handle<Engine::GameObject>, Game_Events::GameObjectGameEvent,
                                   Responses::GameObjectResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
