#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode {
    // Drawn over the frame after every camera; covers the screen.
    ScreenSpaceOverlay,
    // Covers the screen like an overlay, but drawn by one camera among the world's sprites.
    ScreenSpaceCamera,
    // Placed in the world and drawn by the cameras among the world's sprites.
    WorldSpace,
};

// The root of a piece of UI. The UI elements below a canvas (objects with a RectTransform and
// a Graphic) are drawn by it in hierarchy order: a later sibling over an earlier one, a child
// over its parent.
//
// ScreenSpaceOverlay: drawn after every camera, over the whole frame. Its RectTransform is
// driven to cover the screen: its world units are screen pixels (origin bottom left), and its
// size is the screen size divided by the scale of the CanvasScaler on the same object.
// Overlay canvases draw in increasing SortingOrder, equal orders in the order they were
// enabled; every overlay canvas draws over every world-space and camera one.
// ScreenSpaceCamera: placed and scaled like an overlay (world units are screen pixels), but
// drawn by WorldCamera (the main camera when unset) among that camera's sprites, by
// SortingOrder (then z, then creation order), on its object's layer; other cameras skip it. The
// pointer reaches it with the world-space canvases, beneath every overlay.
// WorldSpace: the RectTransform is placed in the world like any transform (world units), and
// the canvas is a world drawable: each camera draws it among the sprites by SortingOrder (then
// z, then creation order), on its object's layer. WorldCamera (the main camera when unset) is
// the camera through which the pointer reaches it.
//
// A canvas below another is part of it, unless it sets OverrideSorting: then it draws, and
// takes the pointer, as a canvas of its own with its own SortingOrder, in its root's mode.
// The object needs a RectTransform. The pointer reaches a canvas's elements only through an
// enabled GraphicRaycaster on its root canvas's object.
class Canvas : public RenderComponent {
public:
    ~Canvas() override;

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // The camera that maps this canvas's world space to the screen: none for the screen-space
    // modes (their world units are screen pixels), else WorldCamera or the main camera.
    Camera* EventCamera() const;
    // The camera that draws this canvas: none for overlay, else WorldCamera or the main camera.
    Camera* DrawingCamera() const;

    // Screen pixels per canvas unit (the root's scaler) in the screen-space modes; 1 for world
    // space.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* RootCanvas() const;
    // The canvas this one draws as part of: itself when root or overriding, else its parent's.
    Canvas* SortingCanvas() const;
    RectTransform* GetRectTransform() const;
    // The root canvas's mode (a nested canvas's own setting does not count).
    CanvasRenderMode EffectiveRenderMode() const;
    // Ties of SortingOrder go by it.
    std::uint64_t EnableSequence() const { return enableSequence_; }

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Enabled canvases on active objects that draw on their own (roots and overriding ones)
    // in drawing order: world-space and camera ones first, then overlay, each by sorting order.
    static std::vector<Canvas*> SortingCanvases();
    // Places every root canvas for the current screen and runs every layout pass now (the
    // frame does this before handling the pointer and before drawing).
    static void ForceUpdateCanvases();

    // Engine use: drives a root screen-space canvas's RectTransform to cover a screen of this
    // size.
    void UpdateRootRect(Vector2 screenSize);
    Rect WorldBounds() const override { return {}; }
    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
    Handle<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
    std::uint64_t enableSequence_ = 0;
};

}  // namespace Engine
