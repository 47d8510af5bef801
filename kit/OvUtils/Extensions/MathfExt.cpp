/*
 * Computes growth curves one level at a time and draws random booleans and colours from the
 * engine's generator. The curves loop instead of using a power because the minimum step or the
 * rounding applies at each level; a level of 0 or less returns the base unchanged.
 */
#include "kit/OvUtils/Extensions/MathfExt.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "kit/OvUtils/Extensions/RandomExt.h"

namespace OvKit {

long double MathfExt::Grow(long double base, int level, long double coefficient) {
    for (int i = 0; i < level; ++i) {
        long double increment = base * coefficient - base;
        // Keeps small bases moving: 5 with coefficient 1.1 would gain 0.5, so it goes to 6.
        if (increment < 1.0L) increment = 1.0L;
        base += increment;
    }
    return base;
}

int MathfExt::Grow(int base, int level, double coefficient) {
    // Rounding up compounds: 10 at 1.25 goes to 13, then 17, where rounding once at the end would
    // give 16.
    for (int i = 0; i < level; ++i) base = Engine::Mathf::SaturatingToInt(std::ceil(static_cast<double>(base) * coefficient));
    return base;
}

double MathfExt::Grow(double base, int level, double coefficient, bool isMoreThanOne) {
    for (int i = 0; i < level; ++i) {
        double increment = base * coefficient - base;
        if (isMoreThanOne && increment < 1.0) increment = 1.0;
        base += increment;
    }
    return base;
}

bool RandomExt::Random() { return Engine::Random::Range(0, 2) == 1; }

Engine::Color RandomExt::RandomColor() {
    const float r = Engine::Random::Range(0.0f, 1.0f);
    const float g = Engine::Random::Range(0.0f, 1.0f);
    const float b = Engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

}  // namespace OvKit
