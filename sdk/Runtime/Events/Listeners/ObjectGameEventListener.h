/*
 * Fixes the listener template to payloads of Engine::Handle<Engine::Object>, the general object
 * handle, where GameObjectGameEventListener takes a handle to a GameObject.
 */
#pragma once

#include "engine/core/Object.h"
#include "sdk/Runtime/Events/GameEvents/ObjectGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/ObjectResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class ObjectGameEventListener
    : public BaseGameEventListener<Engine::Handle<Engine::Object>, Game_Events::ObjectGameEvent,
                                   Responses::ObjectResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
