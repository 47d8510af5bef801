/*
 * Names the session states and fixes their 32-bit integer values.
 */
#pragma once

#include <cstdint>

namespace Ricolith {

enum class GameState : std::int32_t { menu = 0, game = 1, gameover = 2, shop = 3 };

}  // namespace Ricolith
