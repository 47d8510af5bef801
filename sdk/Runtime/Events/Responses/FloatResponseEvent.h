/*
 * Bindable event with one float argument, the response type of FloatGameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class FloatResponseEvent : public Engine::BindableEvent<float> {};

}  // namespace MorvaneSDK::Events::Responses
