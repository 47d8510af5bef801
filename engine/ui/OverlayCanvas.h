#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class GameObject;

// The portrait resolution that every screen of the program is laid out for, in canvas units.
inline constexpr Vector2 ReferenceResolution{1080.0f, 1920.0f};

struct OverlayCanvasSettings {
    int sortingOrder = 0;
    // 0 fits the reference width to the screen, 1 its height; in between blends the two.
    float matchWidthOrHeight = 0.0f;
    // Adds a GraphicRaycaster, so that the pointer reaches the canvas.
    bool receivesPointer = true;
    // ScreenSpaceCamera: the same layout, drawn by a camera beneath every overlay.
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
};

// Makes the object (which needs a RectTransform) a screen canvas scaled from the reference
// resolution: a Canvas, a CanvasScaler and, when asked, a GraphicRaycaster.
Canvas& AddOverlayCanvas(GameObject& object, const OverlayCanvasSettings& settings = {});

}  // namespace Engine
