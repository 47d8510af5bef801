/*
 * Defines the clampable double variable, announced through DoubleEvent; unlike FloatVariable, it
 * does not override the base's equality test.
 */
#pragma once

#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/DoubleEvent.h"

namespace MorvaneSDK::Variables {

class DoubleVariable : public BaseVariable<double, DoubleEvent> {
public:
    bool Clampable() const override { return true; }
    double ClampValue(double value) const override { return ClampToBounds(value); }
};

}  // namespace MorvaneSDK::Variables
