/*
 * Fixes the listener template to float payloads, pairing FloatGameEvent with FloatResponseEvent;
 * the class adds no members of its own.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/FloatGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/FloatResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class FloatGameEventListener
    : public BaseGameEventListener<float, Game_Events::FloatGameEvent, Responses::FloatResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
