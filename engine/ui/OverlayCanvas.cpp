/*
 * Adds the canvas and its companions to the object and copies the settings into them. The
 * reference resolution is fixed here; settings only choose how width and height are weighed
 * against it. Nothing checks for components already present, so call it once per object.
 */
#include "engine/ui/OverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

Canvas& AddOverlayCanvas(GameObject& object, const OverlayCanvasSettings& settings) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(settings.renderMode);
    canvas.SetSortingOrder(settings.sortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchWidthOrHeight(settings.matchWidthOrHeight);
    if (settings.receivesPointer) object.AddComponent<GraphicRaycaster>();
    return canvas;
}

}  // namespace Engine
