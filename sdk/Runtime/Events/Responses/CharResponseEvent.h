/*
 * Bindable event carrying one char16_t, a single UTF-16 code unit.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class CharResponseEvent : public Engine::BindableEvent<char16_t> {};

}  // namespace MorvaneSDK::Events::Responses
