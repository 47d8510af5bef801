/*
 * Bindable event with one unsigned 32-bit argument, the response type of UIntGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class UIntResponseEvent : public Engine::BindableEvent<std::uint32_t> {};

}  // namespace MorvaneSDK::Events::Responses
