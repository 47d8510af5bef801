/*
 * Turns layout distances into RectTransform values for the groups built on it. Children that take
 * part are gathered first, StartOffset says where their content begins, and SetChildAlongAxis
 * writes each result to a child. Distances come in measured from the left or top edge, while
 * anchored positions grow upwards, so vertical ones change sign on the way.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* LayoutGroup::GetRectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Vector2 LayoutGroup::Size() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect().Size() : Vector2{};
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject().ActiveInHierarchy() || rect->gameObject().IsDestroying()) continue;
        if (LayoutUtility::IgnoresLayout(rect->gameObject())) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

// The space left over is shared out by the alignment fraction. With a width of 200, padding of 10
// on both sides and content of 100, 80 is left; a fraction of 0.5 gives 10 + 40 = 50. Content that
// is too large makes the remainder negative, so it starts before the padding unless the fraction
// is 0.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const Vector2 size = Size();
    const float available = axis == 0 ? size.x : size.y;
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 p = child.AnchoredPosition();
    const Vector2 s = child.SizeDelta(), pivot = child.Pivot();
    // The position is that of the pivot, not the edge: a child 40 high with pivot y 0.5, placed 10
    // from the top, gets y = -10 - 20 = -30.
    if (axis == 0)
        p.x = pos + s.x * pivot.x;
    else
        p.y = -pos - s.y * (1.0f - pivot.y);
    child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 s = child.SizeDelta();
    if (axis == 0)
        s.x = size;
    else
        s.y = size;
    child.SetSizeDelta(s);
    // Comes after the size is written, because this overload reads SizeDelta back to find the
    // pivot.
    SetChildAlongAxis(child, axis, pos);
}

}  // namespace Engine
