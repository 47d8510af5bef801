/*
 * Bindable event carrying the SDK's own Quaternion, the response type of
 * QuaternionGameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Events::Responses {

class QuaternionResponseEvent : public Engine::BindableEvent<MorvaneSDK::Quaternion> {};

}  // namespace MorvaneSDK::Events::Responses
