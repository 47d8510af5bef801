/*
 * Turns tween progress into an eased fraction with one formula per curve. Evaluate handles both
 * ends first, so each curve starts at exactly 0 and ends at exactly 1 and the formulas just cover
 * what lies between. The short overload supplies the default parameter, which back curves and the
 * shake read.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::DefaultParameter(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return 1.70158f;
        case Ease::Shake: return 3.0f;
        default: return 0.0f;
    }
}

float Easing::Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultParameter(ease)); }

float Easing::Evaluate(Ease ease, float t, float p) {
    // The negated test catches NaN, for which every comparison is false.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    // Returns the end exactly, so rounding in pow, sin or cos cannot leave a tween slightly off
    // its target.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        // The in-out curves run the first half at double speed and mirror it for the second: t =
        // 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        // The squared term wins while t is small, so the curve first dips below 0; a larger p dips
        // deeper, and p = 0 leaves a plain cubic.
        case Ease::InBack: return (p + 1.0f) * t * t * t - p * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (p + 1.0f) * u * u * u + p * u * u;
        }
        case Ease::InOutBack: {
            const float c = p * 1.525f;
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            // The power of two grows the swing towards the end. At t = 0 the formula would give
            // about -0.0005, which the early return hides.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Pi / 3.0f));
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
        // The out curve played backwards and upside down.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        // The factor 1 - t shrinks the swing to nothing, so it settles on 1 even for a fractional
        // p. With p = 3 and t = 0.5 the cosine is -1 and the result 1.5, half the distance past
        // the end.
        case Ease::Shake: return 1.0f - (1.0f - t) * std::cos(2.0f * Pi * p * t);
    }
    return t;
}

}  // namespace Engine
