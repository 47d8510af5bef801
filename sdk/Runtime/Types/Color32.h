/*
 * Plain value type for colours, compared channel by channel.
 */
#pragma once

#include <cstdint>

namespace MorvaneSDK {

// A colour of four 8-bit channels.
struct Color32 {
    // A default colour has all four channels at 0, a included.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace MorvaneSDK
