#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

// Put on a root canvas's object so that the pointer can hit its elements: a canvas without an
// enabled raycaster is drawn but never takes the pointer (a backdrop that must not block
// touches). One raycaster covers the nested canvases below its canvas.
class GraphicRaycaster : public Component {
public:
    // Every element under the screen point, topmost first: overlay canvases before world-space
    // ones, higher sorting order first, later-drawn elements first within a canvas. An element
    // counts when it is an active, enabled Graphic with RaycastTarget on, no canvas group above
    // it turns BlocksRaycasts off, no RectMask2D above it clips the point away, the point lies
    // in its rectangle, and its root canvas has a raycaster.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace Engine
