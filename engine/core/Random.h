#pragma once

#include <cstdint>

namespace Engine {

// The process-wide random generator. Every random draw of the program goes through it, so a
// run is reproducible from its seed.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // min inclusive, max exclusive; min when max <= min.
    static int Range(int min, int max);
    // Both ends inclusive.
    static float Range(float min, float max);
    // 0..1 inclusive.
    static float Value();
    static std::uint64_t NextU64();
};

}  // namespace Engine
