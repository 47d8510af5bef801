#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Ricolith {

// The values of an outside setting (a settings asset, a remote value) that the game can work
// with: a closed range, and finite for a float. Counts, sizes and speeds that come from outside
// are checked against one before they size anything.
template <class T>
struct SaneRange {
    T min;
    T max;

    constexpr bool Contains(T value) const {
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(value)) return false;
        return value >= min && value <= max;
    }

    // "[min, max]", or "at most max" for a range open below.
    std::string Describe() const {
        if (min == std::numeric_limits<T>::lowest()) return fmt::format("at most {}", max);
        return fmt::format("[{}, {}]", min, max);
    }
};

// value when the range holds it; otherwise one error naming the setting, and fallback.
template <class T>
T InRangeOr(std::string_view setting, T value, SaneRange<T> range, T fallback) {
    if (range.Contains(value)) return value;
    Engine::Log::Error("{} {} is outside {}; the default {} is used", setting, value, range.Describe(), fallback);
    return fallback;
}

}  // namespace Ricolith
