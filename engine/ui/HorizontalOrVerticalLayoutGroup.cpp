/*
 * Sizes and places children one after another along the group's main direction, and independently
 * of each other across it. SizesOf gives one child's min, preferred and flexible size, Calc sums
 * these for the parent layout, and SetChildrenAlongAxis uses both to hand out the real space. Each
 * axis is handled by itself, with 0 for width and 1 for height.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                     int axis) const {
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    ChildSizes s;
    if (control) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        const Vector2 size = child.SizeDelta();
        // Equal min and preferred sizes mean an uncontrolled child's slot never shrinks when space
        // is short.
        s.min = s.preferred = axis == 0 ? size.x : size.y;
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    const float pad = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    // True for the width of a column and the height of a row.
    const bool across = vertical_ != (axis == 1);
    Totals t{pad, pad, 0.0f};
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing_;
            t.preferred += s.preferred + spacing_;
            t.flexible += s.flexible;
        }
    }
    // The loop added a spacing after every child, so the last one is taken off; an empty group is
    // just its padding.
    if (!across && !children.empty()) {
        t.min -= spacing_;
        t.preferred -= spacing_;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (!GetRectTransform()) return;
    // Widths go first because a child's height can depend on its width, as in a flexible grid.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const Vector2 rectSize = Size();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const float pad = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    const auto children = RectChildren();

    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // With an inner size of 180, a child with min 50 and preferred 120 gets 120, or 180
            // when flexible. A min above the inner size wins, and the child sticks out.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    const Totals totals = Calc(axis);
    float pos = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0.0f;
    // Both sizes include the padding. A surplus either moves the whole row, when no child is
    // flexible, or is shared out: 60 left over with flexible sizes 1 and 2 gives 20 and 40.
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f)
            pos = StartOffset(axis, totals.preferred - pad);
        else
            perFlexible = surplus / totals.flexible;
    }
    float minToPreferred = 0.0f;
    // Between min and preferred, all children shrink by the same fraction: a size of 150 with
    // totals of 100 and 200 puts each halfway. The check avoids dividing by zero.
    if (totals.min != totals.preferred)
        minToPreferred = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));

    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            // An uncontrolled child keeps its own size and is aligned inside its slot: 80 in a
            // slot of 120 moves by 20 when centred.
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not the child's own size, so uncontrolled children keep their
        // shares of the space.
        pos += childSize + spacing_;
    }
}

}  // namespace Engine
