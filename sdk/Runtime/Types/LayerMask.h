#pragma once

#include <cstdint>

namespace MorvaneSDK {

// A 32-bit physics layer mask: bit n stands for layer n.
struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::int32_t mask) : value(mask) {}

    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace MorvaneSDK
