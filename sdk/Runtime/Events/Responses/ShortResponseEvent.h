/*
 * Bindable event with one signed 16-bit argument, the response type of ShortGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class ShortResponseEvent : public Engine::BindableEvent<std::int16_t> {};

}  // namespace MorvaneSDK::Events::Responses
