#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

// A polyline through its positions with a width (world units) and colour that change
// linearly along its length from start to end.
class LineRenderer final : public RenderComponent {
public:
    LineRenderer() = default;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New positions are at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (read as the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    std::span<const Vector3> Positions() const { return positions_; }
    // True: positions are world points; false: local to the transform.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // The last position joins the first.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    void SetEndWidth(float width) { endWidth_ = width; }
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }

    const Gradient& ColorGradient() const { return gradient_; }
    void SetColorGradient(const Gradient& gradient) { gradient_ = gradient; }
    Color StartColor() const { return gradient_.Evaluate(0.0f); }
    Color EndColor() const { return gradient_.Evaluate(1.0f); }
    // Each replaces the gradient by a two-key one between the start and end colours.
    void SetStartColor(Color color);
    void SetEndColor(Color color);
    void SetColor(Color color);

    Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

private:
    Vector3 WorldPoint(int index) const;

    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Gradient gradient_;
    // Per-frame scratch, kept to avoid allocations.
    std::vector<Vector2> points_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace Engine
