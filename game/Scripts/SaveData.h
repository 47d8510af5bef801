#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/RowSaveable.h"

namespace Ricolith::Scripts {

// The game in progress as saved under "save": one compact JSON object with the fields in this
// order. Floats are written so that they read back to the same single-precision value.
struct SaveData {
    std::int32_t score = 0;
    std::int32_t balls = 0;
    std::int32_t coins = 0;
    float pointerPosX = 0.0f;
    // Oldest (lowest) row first; empty when there is no snapshot.
    std::vector<RowSaveable> data;

    bool HasRows() const { return !data.empty(); }
    bool operator==(const SaveData&) const = default;

    std::string ToJson() const;
    // The record of a JSON text; nothing (with the reason in error) for a text that is not a JSON
    // object or whose present fields have the wrong kinds. Absent fields keep their zero values.
    static std::optional<SaveData> FromJson(std::string_view text, std::string& error);
};

}  // namespace Ricolith::Scripts
