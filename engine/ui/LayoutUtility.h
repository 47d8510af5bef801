#pragma once

namespace Engine {

class GameObject;
class RectTransform;

// Reads the sizes an object's layout components ask for. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    // At least 0.
    static float GetMinSize(const RectTransform& rect, int axis);
    // At least the min size; the min size when nothing asks for more.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    // 0 when nothing asks for any.
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // An enabled LayoutElement with ignoreLayout set.
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace Engine
