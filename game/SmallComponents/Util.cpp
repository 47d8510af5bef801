/*
 * Splits a time into whole minutes, seconds within the minute and a fraction, then prints the
 * parts that the format string selects by exact match. Formats without a minutes part drop whole
 * minutes, so 75 s counts as 15.
 */
#include "game/SmallComponents/Util.h"

#include <cmath>

#include <fmt/format.h>

namespace Ricolith {

namespace {

// floor((t * n) mod n), the fraction of a second in units of 1/n.
long long Fraction(double t, int n) { return static_cast<long long>(std::floor(std::fmod(t * n, n))); }

}  // namespace

std::string Util::FloatToTime(float toConvert, const std::string& format) {
    const double t = toConvert;
    // For 75.5 s this gives m = 1 and s = 15, and Fraction(t, 100) gives 50, so "0:00.00" prints
    // "1:15.50".
    const long long m = static_cast<long long>(std::floor(t / 60.0));
    const long long s = static_cast<long long>(std::floor(t)) % 60;
    // "0" and "#0" print at least one digit, "00" and "#00" at least two, "000" three.
    if (format == "0:00.00" || format == "#0:00.00") return fmt::format("{}:{:02}.{:02}", m, s, Fraction(t, 100));
    // Fractions are cut, not rounded, so 59.99 s prints "0:59.9" and never needs a carry into the
    // seconds.
    if (format == "0:00.0" || format == "#0:00.0") return fmt::format("{}:{:02}.{}", m, s, Fraction(t, 10));
    if (format == "0:00.000" || format == "#0:00.000") return fmt::format("{}:{:02}.{:03}", m, s, Fraction(t, 1000));
    if (format == "00.00") return fmt::format("{:02}:{:02}", s, Fraction(t, 100));
    if (format == "00.0") return fmt::format("{:02}:{}", s, Fraction(t, 10));
    if (format == "00.000") return fmt::format("{:02}:{:03}", s, Fraction(t, 1000));
    if (format == "#0.0") return fmt::format("{}:{}", s, Fraction(t, 10));
    if (format == "#00.000") return fmt::format("{:02}:{:03}", s, Fraction(t, 1000));
    if (format == "#0:00") return fmt::format("{}:{:02}", m, s);
    if (format == "#00:00") return fmt::format("{:02}:{:02}", m, s);
    return "error";
}

}  // namespace Ricolith
