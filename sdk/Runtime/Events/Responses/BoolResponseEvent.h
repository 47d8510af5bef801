/*
 * Bindable event with one bool argument, as a distinct named type.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class BoolResponseEvent : public Engine::BindableEvent<bool> {};

}  // namespace MorvaneSDK::Events::Responses
