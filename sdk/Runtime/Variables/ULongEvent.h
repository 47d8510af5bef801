/*
 * Names the bindable event that carries an unsigned 64-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class ULongEvent : public Engine::BindableEvent<std::uint64_t> {};

}  // namespace MorvaneSDK::Variables
