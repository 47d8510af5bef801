/*
 * Bindable event with one unsigned 8-bit argument, 0 to 255.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class ByteResponseEvent : public Engine::BindableEvent<std::uint8_t> {};

}  // namespace MorvaneSDK::Events::Responses
