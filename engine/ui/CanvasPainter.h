#pragma once

#include "engine/render/Affine2D.h"

namespace Engine {

class Renderer;
struct CanvasBatch;

// Draws a canvas's elements through a renderer.
class CanvasPainter {
public:
    // worldToTarget maps the canvas's world space to target pixels: the identity for an
    // overlay canvas (its world units are screen pixels), a camera's map for world space.
    static void Paint(Renderer& renderer, const CanvasBatch& batch, const Affine2D& worldToTarget);
};

}  // namespace Engine
