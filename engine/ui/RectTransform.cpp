/*
 * Keeps a rectangle's anchored values and its Transform position in step, in both directions.
 * Setters change the anchored values and push them out through ApplyPosition and ApplyChildren,
 * which carries the change down the subtree. OnTransformChanged handles the other direction,
 * working the anchored position out from a local position written elsewhere. The two are told
 * apart by appliedLocal_, the last position this class wrote itself.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

float& At(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
float At(const Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    ApplyPosition();
}

// The element's own position does not depend on its size, since the pivot stays put; only the
// children, whose anchors refer to this rectangle, need placing again.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    ApplyChildren();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2::One() - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Mul(offset, pivot_);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRectInLocalSpace().Size();
    // Takes off what the anchors already contribute: for a size of 300 in a parent 400 wide,
    // anchors 0 to 1 give a delta of -100.
    At(sizeDelta_, axis) = size - At(parentSize, axis) * (At(anchorMax_, axis) - At(anchorMin_, axis));
    ApplyChildren();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    At(anchorMin_, axis) = anchor;
    At(anchorMax_, axis) = anchor;
    At(sizeDelta_, axis) = size;
    const float p = At(pivot_, axis);
    // Measured from the edge to the pivot, inwards being negative at the top and right. An inset
    // of 10 from the right with size 100 and pivot 0.5 gives -60, which puts the right side at
    // -10.
    At(anchoredPosition_, axis) = end ? -inset - size * (1.0f - p) : inset + size * p;
    Apply();
}

void RectTransform::Stretch() {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    sizeDelta_ = Vector2::Zero();
    anchoredPosition_ = Vector2::Zero();
    Apply();
}

// Nothing is cached: the parent's size is worked out by the same call, up the chain to the first
// parent that is not a RectTransform. Anchors 0.25 to 0.75 in a width of 400, with a delta of 20,
// give 220.
Rect RectTransform::GetRect() const {
    const Vector2 parentSize = ParentRectInLocalSpace().Size();
    const Vector2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
            Vector3{r.XMax(), r.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

Rect RectTransform::ParentRectInLocalSpace() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRectInLocalSpace();
    const Vector2 t{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return parent.Min() + Mul(parent.Size(), t);
}

void RectTransform::Apply() {
    ApplyPosition();
    ApplyChildren();
}

void RectTransform::ApplyPosition() {
    const Vector2 target = AnchorReference() + anchoredPosition_;
    // Recorded before the write below, so that OnTransformChanged recognises the new position as
    // this class's own and does not work the anchored position out again.
    appliedLocal_ = target;
    const Vector3 local = LocalPosition();
    if (local.x != target.x || local.y != target.y) SetLocalPosition({target.x, target.y, local.z});
}

void RectTransform::ApplyChildren() {
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Apply();
}

void RectTransform::OnTransformChanged() {
    const Vector2 local = LocalPosition().XY();
    if (Parent() != seenParent_) {
        // Stored before anything is applied, so a further notification does not count as another
        // change of parent.
        seenParent_ = Parent();
        // After a change of parent, a local position that differs was rewritten to hold the world
        // position, so the anchored one follows it. An unchanged one means the anchored position
        // is kept and applied to the new parent.
        if (local != appliedLocal_) {
            anchoredPosition_ = local - AnchorReference();
            appliedLocal_ = local;
        } else {
            ApplyPosition();
        }
        ApplyChildren();
        return;
    }
    // Rotation and scale changes leave the local position equal and pass through. The children
    // need no new layout here, because moving an element does not alter its size.
    if (local != appliedLocal_) {
        anchoredPosition_ = local - AnchorReference();
        appliedLocal_ = local;
    }
}

}  // namespace Engine
