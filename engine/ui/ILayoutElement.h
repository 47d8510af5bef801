#pragma once

namespace Engine {

// What a component on a UI object tells layout groups about the object's size, in the
// parent's units. A negative value means "no opinion": another component on the object (or the
// default) decides. Where several components answer, the highest LayoutPriority wins, and the
// largest value among equal priorities.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
