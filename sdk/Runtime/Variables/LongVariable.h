/*
 * Defines the signed 64-bit variable, announced through LongEvent; it reports itself clampable and
 * limits values with ClampToBounds.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/LongEvent.h"

namespace MorvaneSDK::Variables {

class LongVariable : public BaseVariable<std::int64_t, LongEvent> {
public:
    bool Clampable() const override { return true; }
    std::int64_t ClampValue(std::int64_t value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
