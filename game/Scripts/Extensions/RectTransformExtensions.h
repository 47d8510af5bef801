/*
 * Stateless helpers that return one world coordinate per edge, y for top and bottom, x for left
 * and right.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// World edges of UI rectangles.
class RectTransformExtensions {
public:
    static float GetWorldTopY(const Engine::RectTransform& rect);
    static float GetWorldBottomY(const Engine::RectTransform& rect);
    static float GetWorldLeftX(const Engine::RectTransform& rect);
    static float GetWorldRightX(const Engine::RectTransform& rect);
};

}  // namespace Ricolith
