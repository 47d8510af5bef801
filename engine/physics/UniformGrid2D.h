#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes2D.h"

namespace Engine {

// A uniform grid of cells over the bounds of its items, rebuilt in one pass. Items are kept per cell
// in the order they were given, so queries visit them in a fixed order.
class UniformGrid2D {
public:
    struct Item {
        Bounds2D bounds;
        std::uint32_t id = 0;
    };

    // cellSize is the preferred cell side in world units; it grows when the bounds would need more
    // than maxCellsPerAxis cells along an axis.
    void Build(const std::vector<Item>& items, float cellSize, int maxCellsPerAxis = 256);
    void Clear();

    // Calls visit(const Item&) once for every item whose bounds overlap the box.
    template <class Visit>
    void Query(const Bounds2D& box, Visit&& visit) const {
        if (items_.empty() || box.max.x < bounds_.min.x || box.min.x > bounds_.max.x || box.max.y < bounds_.min.y ||
            box.min.y > bounds_.max.y) {
            return;
        }
        const int x0 = CellX(box.min.x), x1 = CellX(box.max.x);
        const int y0 = CellY(box.min.y), y1 = CellY(box.max.y);
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) {
                const std::size_t cell = static_cast<std::size_t>(cy) * static_cast<std::size_t>(nx_) + cx;
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const Item& item = items_[cellItems_[k]];
                    const Bounds2D& b = item.bounds;
                    if (b.max.x < box.min.x || b.min.x > box.max.x || b.max.y < box.min.y || b.min.y > box.max.y) continue;
                    // Visit a shared item only from the cell holding the low corner of the overlap.
                    if (CellX(b.min.x > box.min.x ? b.min.x : box.min.x) != cx) continue;
                    if (CellY(b.min.y > box.min.y ? b.min.y : box.min.y) != cy) continue;
                    visit(item);
                }
            }
        }
    }

    const Bounds2D& Bounds() const { return bounds_; }
    float CellSize() const { return cellSize_; }
    std::size_t ItemCount() const { return items_.size(); }

private:
    int CellX(float x) const { return CellOf(x - bounds_.min.x, nx_); }
    int CellY(float y) const { return CellOf(y - bounds_.min.y, ny_); }
    int CellOf(float offset, int count) const {
        const float c = offset * inverseCellSize_;
        // Also clamps NaN (both comparisons false) to cell 0.
        if (!(c >= 0.0f)) return 0;
        if (c >= static_cast<float>(count - 1)) return count - 1;
        return static_cast<int>(c);
    }

    std::vector<Item> items_;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellItems_;
    std::vector<std::uint32_t> fill_;
    Bounds2D bounds_;
    float cellSize_ = 1.0f;
    float inverseCellSize_ = 1.0f;
    int nx_ = 1;
    int ny_ = 1;
};

}  // namespace Engine
