/*
 * Bindable event with one unsigned 16-bit argument, the response type of UShortGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class UShortResponseEvent : public Engine::BindableEvent<std::uint16_t> {};

}  // namespace MorvaneSDK::Events::Responses
