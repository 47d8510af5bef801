/*
 * Fixes the listener template to double payloads, pairing DoubleGameEvent with
 * DoubleResponseEvent; the class adds no members of its own.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/DoubleGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/DoubleResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class DoubleGameEventListener
    : public BaseGameEventListener<double, Game_Events::DoubleGameEvent, Responses::DoubleResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
