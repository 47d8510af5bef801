/*
 * Bindable event with one unsigned 64-bit argument, the response type of ULongGameEventListener.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class ULongResponseEvent : public Engine::BindableEvent<std::uint64_t> {};

}  // namespace MorvaneSDK::Events::Responses
