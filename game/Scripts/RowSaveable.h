#pragma once

#include <vector>

#include "game/Scripts/BlockSaveable.h"

namespace Ricolith::Scripts {

// One saved row: its objects in placement order and its own world y.
struct RowSaveable {
    std::vector<BlockSaveable> blocks;
    float posy = 0.0f;

    bool operator==(const RowSaveable&) const = default;
};

}  // namespace Ricolith::Scripts
