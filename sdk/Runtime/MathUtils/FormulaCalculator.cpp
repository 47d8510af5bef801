/*
 * Evaluates the curve in steps of rising precision: a=2, b=1, c=2, d=0.5 and x=3 give 7, then 49,
 * then 49.5, and return 49.
 */
#include "sdk/Runtime/MathUtils/FormulaCalculator.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace MorvaneSDK::MathUtils {

std::int32_t FormulaCalculator::Calculate(std::int32_t x) const {
    const float base = a_ * static_cast<float>(x) + b_;
    // A negative base with a fractional c makes pow return NaN, which the conversion below turns
    // into 0.
    const double value = std::pow(static_cast<double>(base), static_cast<double>(c_)) + static_cast<double>(d_);
    return Engine::Mathf::SaturatingToInt(value);
}

}  // namespace MorvaneSDK::MathUtils
