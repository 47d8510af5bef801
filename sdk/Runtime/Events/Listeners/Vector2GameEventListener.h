/*
 * Fixes the listener template to two-component vector payloads, using the engine's Vector2 type
 * directly, and pairs Vector2GameEvent with Vector2ResponseEvent.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "sdk/Runtime/Events/GameEvents/Vector2GameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/Vector2ResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class Vector2GameEventListener
    : public BaseGameEventListener<Engine::Vector2, Game_Events::Vector2GameEvent, Responses::Vector2ResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
