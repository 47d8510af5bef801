/*
 * Defines the unsigned 64-bit variable, announced through ULongEvent; it reports itself clampable
 * and limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/ULongEvent.h"

namespace MorvaneSDK::Variables {

class ULongVariable : public BaseVariable<std::uint64_t, ULongEvent> {
public:
    bool Clampable() const override { return true; }
    std::uint64_t ClampValue(std::uint64_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
