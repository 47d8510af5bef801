/*
 * Fixes the listener template to three-component vector payloads, using the engine's Vector3 type
 * directly, and pairs Vector3GameEvent with Vector3ResponseEvent.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "sdk/Runtime/Events/GameEvents/Vector3GameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/Vector3ResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class Vector3GameEventListener
    : public BaseGameEventListener<Engine::Vector3, Game_Events::Vector3GameEvent, Responses::Vector3ResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
