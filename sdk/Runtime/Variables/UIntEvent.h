/*
 * Names the bindable event that carries an unsigned 32-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class UIntEvent : public Engine::BindableEvent<std::uint32_t> {};

}  // namespace MorvaneSDK::Variables
