/*
 * Defines the unsigned 32-bit variable, announced through UIntEvent; it reports itself clampable
 * and limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/UIntEvent.h"

namespace MorvaneSDK::Variables {

class UIntVariable : public BaseVariable<std::uint32_t, UIntEvent> {
public:
    bool Clampable() const override { return true; }
    std::uint32_t ClampValue(std::uint32_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
