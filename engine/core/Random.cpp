/*
 * Draws integers and floats from one shared 64-bit Mersenne Twister, which starts from a fixed
 * seed until InitState replaces it.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{0x5eed};
    return generator;
}
}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

std::uint64_t Random::NextU64() { return Generator()(); }

int Random::Range(int min, int max) {
    // An empty range uses no draw, so the sequence does not advance.
    if (max <= min) return min;
    // Own mapping (not std::uniform_int_distribution) so that a seed gives the same draws everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // A multiple of span; draws from it upwards are repeated, so that r % span favours no value.
    // For span 10 the remainder is 5.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = NextU64();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

// The top 53 bits fit a double exactly, and dividing by their maximum makes 1 reachable.
float Random::Value() { return static_cast<float>(static_cast<double>(NextU64() >> 11) / static_cast<double>((1ULL << 53) - 1)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace Engine
