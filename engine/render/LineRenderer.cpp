/*
 * Stores a list of points and draws them as one polyline whose width and colour vary with distance
 * along it. WorldPoint resolves a stored position to world space for both WorldBounds and Draw.
 * Draw first measures the line, skips it if its bounds miss the view, then fills the scratch lists
 * and passes them to the renderer.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A negative count empties the line; shrinking drops positions from the end.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer::SetPosition({}) with {} positions", index, PositionCount());
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer::GetPosition({}) with {} positions", index, PositionCount());
        return {};
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

// EndColor is read from the old gradient before the assignment replaces it; keys in between are
// lost.
void LineRenderer::SetStartColor(Color color) { gradient_ = Gradient::FromTo(color, EndColor()); }
void LineRenderer::SetEndColor(Color color) { gradient_ = Gradient::FromTo(StartColor(), color); }
void LineRenderer::SetColor(Color color) { gradient_ = Gradient::FromTo(color, color); }

// Does no range check, so callers must pass an index below PositionCount.
Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3 p = positions_[static_cast<std::size_t>(index)];
    return useWorldSpace_ ? p : transform().TransformPoint(p);
}

Rect LineRenderer::WorldBounds() const {
    if (positions_.empty()) return {};
    Vector2 lo = WorldPoint(0), hi = lo;
    for (int i = 1; i < PositionCount(); ++i) {
        const Vector2 p = WorldPoint(i);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the larger width covers the line's thickness on either side of its points.
    const float pad = std::max(startWidth_, endWidth_) * 0.5f;
    return Rect::MinMax(lo - Vector2{pad, pad}, hi + Vector2{pad, pad});
}

void LineRenderer::Draw(DrawContext& context) {
    const int n = PositionCount();
    if (n < 2) return;
    points_.clear();
    widths_.clear();
    colors_.clear();
    float total = 0.0f;
    Vector2 previous = WorldPoint(0);
    // Lengths first: width and colour follow the distance along the line.
    widths_.push_back(0.0f);
    for (int i = 1; i < n; ++i) {
        const Vector2 p = WorldPoint(i);
        total += Vector2::Distance(previous, p);
        widths_.push_back(total);
        previous = p;
    }
    if (!WorldBounds().Overlaps(context.worldView)) return;
    const float scale = context.pixelsPerUnit;
    for (int i = 0; i < n; ++i) {
        // Points that all coincide have total 0 and take the start width and colour, avoiding a
        // division by zero.
        const float t = total > 0.0f ? widths_[static_cast<std::size_t>(i)] / total : 0.0f;
        points_.push_back(context.worldToTarget.Apply(WorldPoint(i)));
        colors_.push_back(gradient_.Evaluate(t));
        // Overwrites the distance held in this slot, so t must be computed first. At distance 1 of
        // 4, widths 0.1 to 0.5 and 100 pixels per unit give 0.2 * 100 = 20 pixels.
        widths_[static_cast<std::size_t>(i)] = (startWidth_ + (endWidth_ - startWidth_) * t) * scale;
    }
    context.renderer.DrawPolyline(points_, widths_, colors_, loop_);
}

}  // namespace Engine
