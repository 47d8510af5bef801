/*
 * Bindable event with one signed 8-bit argument, the response type of SByteGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class SByteResponseEvent : public Engine::BindableEvent<std::int8_t> {};

}  // namespace MorvaneSDK::Events::Responses
