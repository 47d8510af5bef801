/*
 * Fixes the listener template to four-component vector payloads; unlike the Vector2 and Vector3
 * listeners, it uses the SDK's own MorvaneSDK::Vector4, not an Engine type.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/Vector4GameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/Vector4ResponseEvent.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Events::Listeners {

class Vector4GameEventListener : public BaseGameEventListener<MorvaneSDK::Vector4, Game_Events::Vector4GameEvent,
                                                              Responses::Vector4ResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
