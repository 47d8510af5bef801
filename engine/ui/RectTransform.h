#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/device/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// Anchors (normalised, in the parent's rectangle) say which part of the parent the element
// follows; the pivot (normalised, in the element's own rectangle) is the point that sits at
// anchoredPosition away from the anchors' reference point, and the point it rotates and scales
// about. Size = parent size × (anchorMax − anchorMin) + sizeDelta. Units are those of the
// parent's space: canvas units under a canvas, which are screen pixels ÷ the canvas's scale.
//
// The anchored values are the truth and the local position follows them at once: every setter
// here, and every change of the parent's rectangle, moves the element (and its children) in the
// same call. A local or world position written through Transform moves anchoredPosition with
// it. Reparenting with worldPositionStays keeps the world position (anchoredPosition follows);
// without it anchoredPosition is kept and the element moves with its new parent's rectangle.
// A parent that is not a RectTransform counts as a rectangle of size zero at its origin.
//
// Create with scene.CreateObjectWith<RectTransform>(name, parent).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { HearChanges(); }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    // Lower-left corner relative to the lower-left anchor, upper-right corner relative to the
    // upper-right anchor.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps anchoredPosition, so the rectangle moves about the new pivot point.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the size along an axis this value with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge on an axis, inset from it, with this size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors (0, 0)-(1, 1), offsets zero.
    void Stretch();

    // In local space: the pivot is the origin.
    Rect GetRect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* ParentRect() const;
    // The rectangle of the parent (size zero when the parent is none or not a RectTransform).
    Rect ParentRectInLocalSpace() const;

protected:
    void OnTransformChanged() override;

private:
    Vector2 AnchorReference() const;
    // Writes the local position the anchored values give, then lays out the children again.
    void Apply();
    void ApplyPosition();
    void ApplyChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The local position last written from the anchored values; a different one came from outside.
    Vector2 appliedLocal_{};
    const Transform* seenParent_ = nullptr;
};

}  // namespace Engine
