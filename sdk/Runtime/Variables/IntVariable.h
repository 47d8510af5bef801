#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/IntEvent.h"

namespace MorvaneSDK::Variables {

class IntVariable : public BaseVariable<std::int32_t, IntEvent> {
public:
    bool Clampable() const override { return true; }
    std::int32_t ClampValue(std::int32_t value) const override { return ClampToBounds(value); }
    // Value + value and Value - value, wrapping in 32-bit two's complement, written through
    // SetValue (clamped and announced like any write).
    void Inc(std::int32_t value) { SetValue(Engine::Mathf::WrappingAdd(Value(), value)); }
    void Dec(std::int32_t value) { SetValue(Engine::Mathf::WrappingSub(Value(), value)); }
};

}  // namespace MorvaneSDK::Variables
