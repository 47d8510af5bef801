/*
 * Fixes the listener template to quaternion payloads; the type is the SDK's own
 * MorvaneSDK::Quaternion, which QuaternionResponseEvent takes as well, so the two must change
 * together.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/QuaternionGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/QuaternionResponseEvent.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Events::Listeners {

class QuaternionGameEventListener
    : public BaseGameEventListener<MorvaneSDK::Quaternion, Game_Events::QuaternionGameEvent,
                                   Responses::QuaternionResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
