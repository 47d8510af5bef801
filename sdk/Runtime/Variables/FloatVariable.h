#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/FloatEvent.h"

namespace MorvaneSDK::Variables {

class FloatVariable : public BaseVariable<float, FloatEvent> {
public:
    bool Clampable() const override { return true; }
    float ClampValue(float value) const override { return ClampToBounds(value); }
    // A change is any difference of at least the smallest positive float; a not-a-number is
    // always a change.
    bool AreValuesEqual(const float& a, const float& b) const override {
        return std::fabs(a - b) < Engine::Mathf::Epsilon;
    }
};

}  // namespace MorvaneSDK::Variables
