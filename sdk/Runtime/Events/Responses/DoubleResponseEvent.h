/*
 * Bindable event with one double argument, the response type of DoubleGameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class DoubleResponseEvent : public Engine::BindableEvent<double> {};

}  // namespace MorvaneSDK::Events::Responses
