/*
 * Carries screen points into a rectangle's space for hit tests, and world points back to the
 * screen. The tests build on one another: screen to world, world to local, then local against the
 * rectangle. A null camera means world x and y are already screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!camera) {
        worldPoint = {screenPoint.x, screenPoint.y, rect.Position().z};
        return true;
    }
    const Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // Only x and y come from the camera; the depth is that of the rectangle's pivot.
    worldPoint = {w.x, w.y, rect.Position().z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Undoes the element's position, rotation and scale, leaving the pivot as origin, as in
    // GetRect.
    localPoint = rect.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // Working in local space lets a rotated element be tested as an upright rectangle: a width of
    // 100 with pivot 0.5 spans -50 to 50.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return worldPoint.XY();
    return camera->WorldToScreenPoint(worldPoint).XY();
}

}  // namespace Engine
