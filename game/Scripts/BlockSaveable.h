#pragma once

#include <cstdint>

namespace Ricolith::Scripts {

// One object of a saved row. The zero record (a brick of life 0 at x 0) stands for an object that
// no longer existed when the row was saved and is skipped on restore.
struct BlockSaveable {
    std::int32_t hp = 0;
    bool isDouble = false;
    float posx = 0.0f;
    // RowObject::ObjectType as its integer.
    std::int32_t type = 0;

    bool operator==(const BlockSaveable&) const = default;
};

}  // namespace Ricolith::Scripts
