/*
 * Defines the unsigned 8-bit variable, announced through ByteEvent; it reports itself clampable
 * and limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/ByteEvent.h"

namespace MorvaneSDK::Variables {

class ByteVariable : public BaseVariable<std::uint8_t, ByteEvent> {
public:
    bool Clampable() const override { return true; }
    std::uint8_t ClampValue(std::uint8_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
