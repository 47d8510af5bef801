#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sizes its own RectTransform to what its layout components ask for (a list's content grows
// with its children, a label with its text), keeping the anchors. Applied in the layout pass,
// before the object's layout group places the children.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

    void Fit();

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine
