#pragma once

#include <cstdint>

namespace Ricolith {

// What a game can reach. A saved game beyond these comes from a damaged record, and the game
// keeps its own values within them, so that every record it writes can be restored.
struct GameLimits {
    // The score grows by one a turn: no game plays a million turns. A doubled brick of this score
    // still fits a 32-bit life.
    static constexpr std::int32_t MaxScore = 1'000'000;
    static constexpr std::int32_t MaxBrickLife = 2 * MaxScore;
    // Balls of one volley: one every 0.1 s, so this many take 1,000 s to fire.
    static constexpr std::int32_t MaxBalls = 10'000;
};

}  // namespace Ricolith
