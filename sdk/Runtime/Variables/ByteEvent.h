/*
 * Names the bindable event that carries an unsigned 8-bit integer.
 */
#pragma once

#include <cstdint>

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class ByteEvent : public Engine::BindableEvent<std::uint8_t> {};

}  // namespace MorvaneSDK::Variables
