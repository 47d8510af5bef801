#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace MorvaneSDK::MathUtils {

// The four coefficients of an integer curve (see FormulaCalculator).
class FormulaCoefs {
public:
    FormulaCoefs() = default;
    FormulaCoefs(float a_, float b_, float c_, float d_) : a(a_), b(b_), c(c_), d(d_) {}

    float A() const { return a; }
    float B() const { return b; }
    float C() const { return c; }
    float D() const { return d; }

    // From a JSON object with the number fields a, b, c and d (a missing field stays 0); text
    // that is not a JSON object is logged and gives all zeros.
    static FormulaCoefs FromJson(std::string_view source);

    ENGINE_JSON_RECORD(FormulaCoefs, a, b, c, d)

private:
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

}  // namespace MorvaneSDK::MathUtils
