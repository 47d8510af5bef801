/*
 * Finds a rectangle's world edges, the vertical ones from its corners and the horizontal ones by
 * transforming a local point.
 */
#include "game/Scripts/Extensions/RectTransformExtensions.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Ricolith {

float RectTransformExtensions::GetWorldTopY(const Engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    // On a tilted rectangle the two corners differ in height, and the higher one counts.
    return std::max(c[1].y, c[2].y);
}

float RectTransformExtensions::GetWorldBottomY(const Engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return std::min(c[0].y, c[3].y);
}

float RectTransformExtensions::GetWorldLeftX(const Engine::RectTransform& rect) {
    const Engine::Rect r = rect.GetRect();
    // Taken at local y 0, so under rotation this is not the outermost corner.
    return rect.TransformPoint({r.x, 0.0f, 0.0f}).x;
}

float RectTransformExtensions::GetWorldRightX(const Engine::RectTransform& rect) {
    const Engine::Rect r = rect.GetRect();
    return rect.TransformPoint({r.x + r.width, 0.0f, 0.0f}).x;
}

}  // namespace Ricolith
