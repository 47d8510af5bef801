/*
 * Ties a bool event to its response list: while the component is enabled, each value raised
 * invokes the response.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/BoolGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/BoolResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class BoolGameEventListener
    : public BaseGameEventListener<bool, Game_Events::BoolGameEvent, Responses::BoolResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
