/*
 * Builds the grid as a counting sort: one pass counts entries per cell, a running sum turns counts
 * into offsets, and a second pass writes item indices. Cell c then owns cellItems_ from
 * cellStart_[c] up to cellStart_[c + 1], the range a query walks. Bounds, cell size and cell
 * counts must be set before either pass, because CellX and CellY read them.
 */
#include "engine/physics/UniformGrid2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void UniformGrid2D::Clear() {
    items_.clear();
    // Two equal offsets give the one remaining cell an empty range.
    cellStart_.assign(2, 0);
    cellItems_.clear();
    nx_ = ny_ = 1;
}

void UniformGrid2D::Build(const std::vector<Item>& items, float cellSize, int maxCellsPerAxis) {
    items_ = items;
    if (items_.empty()) {
        Clear();
        return;
    }
    bounds_ = items_[0].bounds;
    for (const Item& item : items_) {
        bounds_.min = {std::min(bounds_.min.x, item.bounds.min.x), std::min(bounds_.min.y, item.bounds.min.y)};
        bounds_.max = {std::max(bounds_.max.x, item.bounds.max.x), std::max(bounds_.max.y, item.bounds.max.y)};
    }
    const float width = bounds_.max.x - bounds_.min.x;
    const float height = bounds_.max.y - bounds_.min.y;
    const float limit = static_cast<float>(std::max(maxCellsPerAxis, 1));
    // A width of 1000 with cellSize 2 and limit 256 gives a side of 3.90625.
    cellSize_ = std::max({cellSize > 0.0f ? cellSize : 1.0f, width / limit, height / limit, 1e-6f});
    inverseCellSize_ = 1.0f / cellSize_;
    // The extra cell covers the remainder: width 10 at side 4 gives 2 + 1 = 3.
    nx_ = std::clamp(static_cast<int>(width * inverseCellSize_) + 1, 1, maxCellsPerAxis);
    ny_ = std::clamp(static_cast<int>(height * inverseCellSize_) + 1, 1, maxCellsPerAxis);

    const std::size_t cellCount = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    cellStart_.assign(cellCount + 1, 0);
    for (const Item& item : items_) {
        const int x0 = CellX(item.bounds.min.x), x1 = CellX(item.bounds.max.x);
        const int y0 = CellY(item.bounds.min.y), y1 = CellY(item.bounds.max.y);
        for (int cy = y0; cy <= y1; ++cy) {
            // Counted one slot late, so counts 2, 0, 3 sum to offsets 0, 2, 2, 5.
            for (int cx = x0; cx <= x1; ++cx) ++cellStart_[static_cast<std::size_t>(cy) * nx_ + cx + 1];
        }
    }
    for (std::size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
    cellItems_.assign(cellStart_[cellCount], 0);
    // Write cursors advance in this copy, leaving cellStart_ intact for queries.
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const Bounds2D& b = items_[i].bounds;
        const int x0 = CellX(b.min.x), x1 = CellX(b.max.x);
        const int y0 = CellY(b.min.y), y1 = CellY(b.max.y);
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) cellItems_[fill_[static_cast<std::size_t>(cy) * nx_ + cx]++] = i;
        }
    }
}

}  // namespace Engine
