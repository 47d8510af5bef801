/*
 * Names the bindable event that carries a signed 16-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class ShortEvent : public Engine::BindableEvent<std::int16_t> {};

}  // namespace MorvaneSDK::Variables
