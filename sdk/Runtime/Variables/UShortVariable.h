/*
 * Defines the unsigned 16-bit variable, announced through UShortEvent; it reports itself clampable
 * and limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/UShortEvent.h"

namespace MorvaneSDK::Variables {

class UShortVariable : public BaseVariable<std::uint16_t, UShortEvent> {
public:
    bool Clampable() const override { return true; }
    std::uint16_t ClampValue(std::uint16_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
