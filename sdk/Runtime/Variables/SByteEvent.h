/*
 * Names the bindable event that carries a signed 8-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class SByteEvent : public Engine::BindableEvent<std::int8_t> {};

}  // namespace MorvaneSDK::Variables
