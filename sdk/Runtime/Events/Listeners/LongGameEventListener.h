/*
 * Fixes the listener template to signed 64-bit payloads, pairing LongGameEvent with
 * LongResponseEvent; the width does not depend on the platform's long.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Events/GameEvents/LongGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/LongResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class LongGameEventListener
    : public BaseGameEventListener<std::int64_t, Game_Events::LongGameEvent, Responses::LongResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
