/*
 * Names the bindable event that carries a signed 64-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class LongEvent : public Engine::BindableEvent<std::int64_t> {};

}  // namespace MorvaneSDK::Variables
