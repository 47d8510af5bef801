/*
 * Names the bindable event that carries a signed 32-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class IntEvent : public Engine::BindableEvent<std::int32_t> {};

}  // namespace MorvaneSDK::Variables
