/*
 * Gives tests a snapshot of a renderer's pixels and a colour comparison with a tolerance and a
 * readable failure message. The pixels are copied once on construction, so later drawing does not
 * show in an existing probe.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Testing {

// Plain ints, so that -1 can stand for a pixel that could not be read.
struct Rgba {
    int r, g, b, a;
    friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

// Reads a renderer's pixels once and answers by target pixel, origin bottom-left.
class PixelProbe {
public:
    explicit PixelProbe(Engine::Renderer& renderer) : width_(renderer.Width()), height_(renderer.Height()) {
        // A failed read marks the test as failed but does not end it; At copes with an empty
        // buffer.
        EXPECT_TRUE(renderer.ReadPixels(pixels_));
    }
    Rgba At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return {-1, -1, -1, -1};
        // Rows are stored top first, so in a 200-pixel-high target y = 0 is row 199. A pixel takes
        // four bytes.
        const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
        const std::uint8_t* p = &pixels_[(row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Colour channels (not alpha) within tolerance of the expected colour.
    ::testing::AssertionResult Near(int x, int y, Engine::Color expected, int tolerance = 10) const {
        const Rgba got = At(x, y);
        const int want[3] = {Byte(expected.r), Byte(expected.g), Byte(expected.b)};
        const int have[3] = {got.r, got.g, got.b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(want[i] - have[i]) > tolerance)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got << ", expected ("
                                                     << want[0] << ", " << want[1] << ", " << want[2] << ")";
        return ::testing::AssertionSuccess();
    }

private:
    // Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Expects a channel in 0..1.
    static int Byte(float v) { return static_cast<int>(v * 255.0f + 0.5f); }
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Testing
