/*
 * Names the bindable event that carries an unsigned 16-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class UShortEvent : public Engine::BindableEvent<std::uint16_t> {};

}  // namespace MorvaneSDK::Variables
