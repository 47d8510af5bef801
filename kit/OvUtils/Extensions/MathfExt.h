#pragma once

namespace OvKit {

// Clamping, interpolation and growth curves. The kit's decimal values are long double here.
class MathfExt {
public:
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static double Clamp(double value, double min, double max) { return value < min ? min : (value > max ? max : value); }
    static long double Clamp(long double value, long double min, long double max) {
        return value < min ? min : (value > max ? max : value);
    }
    // Not clamped.
    static double Lerp(double a, double b, double f) { return a + (b - a) * f; }
    static long double Lerp(long double a, long double b, long double f) { return a + (b - a) * f; }

    // level times: add base * coefficient - base, at least 1.
    static long double Grow(long double base, int level, long double coefficient);
    // level times: base * coefficient, rounded up.
    static int Grow(int base, int level, double coefficient);
    // level times: add base * coefficient - base, raised to 1 when isMoreThanOne and below it.
    static double Grow(double base, int level, double coefficient, bool isMoreThanOne);
};

}  // namespace OvKit
