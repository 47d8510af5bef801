/*
 * Defines the signed 16-bit variable, announced through ShortEvent; it reports itself clampable
 * and limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/ShortEvent.h"

namespace MorvaneSDK::Variables {

class ShortVariable : public BaseVariable<std::int16_t, ShortEvent> {
public:
    bool Clampable() const override { return true; }
    std::int16_t ClampValue(std::int16_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
