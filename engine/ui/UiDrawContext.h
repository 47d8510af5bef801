#pragma once

#include "engine/math/Color.h"
#include "engine/render/Affine2D.h"

namespace Engine {

class Renderer;

// What a graphic gets when its canvas draws it. Transient.
struct UiDrawContext {
    Renderer& renderer;
    // The graphic's local space (its RectTransform's, pivot at the origin) to target pixels.
    Affine2D localToTarget;
    // Canvas groups' alpha times the canvas renderer's colour and alpha, to multiply with the
    // graphic's own colour.
    Color tint = Color::White();
    // Target pixels per local unit (the geometric mean of the two axes).
    float pixelsPerUnit = 1.0f;
};

}  // namespace Engine
