#pragma once

#include <cstdint>

#include "sdk/Runtime/MathUtils/FormulaCoefs.h"

namespace MorvaneSDK::MathUtils {

// The integer curve (int)(pow(a * x + b, c) + d).
class FormulaCalculator {
public:
    FormulaCalculator(float a, float b, float c, float d) : a_(a), b_(b), c_(c), d_(d) {}
    explicit FormulaCalculator(const FormulaCoefs& coefs)
        : a_(coefs.A()), b_(coefs.B()), c_(coefs.C()), d_(coefs.D()) {}

    // a * x + b in 32-bit floats, the power and + d in 64-bit, truncated toward zero. A result
    // that is not a number gives 0; one outside the int range saturates.
    std::int32_t Calculate(std::int32_t x) const;

private:
    const float a_;
    const float b_;
    const float c_;
    const float d_;
};

}  // namespace MorvaneSDK::MathUtils
