#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom left) and UI rectangles. The camera is the
// one the rectangle's canvas is seen through: nullptr for a screen-space overlay canvas, whose
// world units are screen pixels; a world-space canvas's event camera otherwise.
class RectTransformUtility {
public:
    // The screen point on the rectangle's plane in its local space (pivot at the origin).
    // Always true: every screen point meets the plane of a 2D rectangle.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The point lies inside the rectangle (lower and left edges inclusive).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace Engine
