/*
 * Bindable event with one signed 64-bit argument, the response type of LongGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class LongResponseEvent : public Engine::BindableEvent<std::int64_t> {};

}  // namespace MorvaneSDK::Events::Responses
