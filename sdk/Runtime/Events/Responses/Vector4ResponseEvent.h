/*
 * Bindable event carrying the SDK's own four-component vector, the response type of
 * Vector4GameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Events::Responses {

class Vector4ResponseEvent : public Engine::BindableEvent<MorvaneSDK::Vector4> {};

}  // namespace MorvaneSDK::Events::Responses
