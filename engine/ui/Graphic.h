#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;
class CanvasRenderer;
class RectTransform;
struct UiDrawContext;

// Base of every drawn UI element (Image, Text). Lives on an object with a RectTransform below a
// Canvas, and draws over its rectangle. RaycastTarget on: the element takes the pointer over
// its rectangle (and so hides what is below it from the pointer).
class Graphic : public Component {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Nullptr when the object has a plain Transform (nothing is drawn).
    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* GetCanvas() const;
    CanvasRenderer* GetCanvasRenderer() const;

    // A point inside the rectangle (local units) that should still miss this element.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }
    // Draws the element with the canvas's transform and tint.
    virtual void DrawGraphic(const UiDrawContext& context) = 0;

protected:
    Graphic() = default;
    // Adds the CanvasRenderer. A subclass that needs Awake itself gets one lazily at its first
    // draw instead.
    void Awake() override;

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Engine
