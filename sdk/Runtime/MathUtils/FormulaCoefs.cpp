/*
 * Builds curve coefficients from JSON text, all or nothing when the parse reports failure.
 */
#include "sdk/Runtime/MathUtils/FormulaCoefs.h"

namespace MorvaneSDK::MathUtils {

FormulaCoefs FormulaCoefs::FromJson(std::string_view source) {
    FormulaCoefs coefs;
    // Returns a fresh record rather than coefs, so fields filled before a failure cannot leak out.
    if (!Engine::JsonUtil::FromJson(source, coefs, "FormulaCoefs")) return FormulaCoefs{};
    return coefs;
}

}  // namespace MorvaneSDK::MathUtils
