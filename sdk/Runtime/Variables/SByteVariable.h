/*
 * Defines the signed 8-bit variable, announced through SByteEvent; it reports itself clampable and
 * limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/SByteEvent.h"

namespace MorvaneSDK::Variables {

class SByteVariable : public BaseVariable<std::int8_t, SByteEvent> {
public:
    bool Clampable() const override { return true; }
    std::int8_t ClampValue(std::int8_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
