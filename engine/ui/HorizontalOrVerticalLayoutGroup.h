#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class RectTransform;

// Children in a row (horizontal) or a column (vertical, top to bottom), spacing apart.
// Along an axis whose size the group controls, a child gets its preferred size, shrunk toward
// its min size when space is short, plus a share of any space left over in proportion to its
// flexible size (force expand counts every child as flexible 1). Without control a child keeps
// its size. Leftover space that nobody takes is distributed by childAlignment. Across the
// row/column, a controlled child fills the inner size when it is flexible, else gets its
// preferred size; it is aligned within the inner size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool expand) { childForceExpandWidth_ = expand; }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool expand) { childForceExpandHeight_ = expand; }
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control) { childControlWidth_ = control; }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool control) { childControlHeight_ = control; }

    void SetLayout() override;

    float MinWidth() const override { return Calc(0).min; }
    float PreferredWidth() const override { return Calc(0).preferred; }
    float FlexibleWidth() const override { return Calc(0).flexible; }
    float MinHeight() const override { return Calc(1).min; }
    float PreferredHeight() const override { return Calc(1).preferred; }
    float FlexibleHeight() const override { return Calc(1).flexible; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Totals Calc(int axis) const;
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
};

}  // namespace Engine
