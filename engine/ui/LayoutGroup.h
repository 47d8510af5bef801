#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

// Places the active RectTransform children of its object (those not ignoring layout), in
// sibling order, inside its own rectangle less the padding. A placed child is anchored at the
// parent's upper-left corner; its pivot is kept. The frame lays out every group on screen
// before handling the pointer and again before drawing; LayoutRebuilder does it on demand.
// As a layout element it asks for the size its children need.
class LayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // Positions (and, where the group controls them, sizes) the children now.
    virtual void SetLayout() = 0;

    // Nullptr when the object has a plain Transform (the group then does nothing).
    RectTransform* GetRectTransform() const;
    // Its rectangle's size; zero without a RectTransform.
    Vector2 Size() const;
    std::vector<RectTransform*> RectChildren() const;

protected:
    // Where content of this size (without padding) starts along an axis, from the left or top
    // edge, given the alignment.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Anchors the child at the upper-left corner and puts it pos from the left (axis 0) or top
    // (axis 1) edge; with a size, sets that too.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine
