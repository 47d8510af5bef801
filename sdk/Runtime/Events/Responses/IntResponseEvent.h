/*
 * Bindable event with one signed 32-bit argument, the response type of IntGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class IntResponseEvent : public Engine::BindableEvent<std::int32_t> {};

}  // namespace MorvaneSDK::Events::Responses
