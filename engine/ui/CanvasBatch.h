#pragma once

#include <vector>

#include "engine/device/Rect.h"

namespace Engine {

class Canvas;
class Graphic;

// The elements one canvas draws (a root canvas, or a nested one that overrides sorting), in
// drawing order, with what the objects above each element add to it. Transient: built for one
// draw or one raycast.
struct CanvasBatch {
    struct Entry {
        Graphic* graphic = nullptr;
        // The canvas groups' combined alpha.
        float groupAlpha = 1.0f;
        bool blocksRaycasts = true;
        // The clip of the RectMask2Ds above (and on) the element, in the canvas's world space.
        bool clipped = false;
        Rect clip;
    };

    Canvas* canvas = nullptr;
    std::vector<Entry> entries;

    // Active, enabled graphics below the canvas; nested overriding canvases are left to their
    // own batch. Canvas groups and masks above the canvas count too.
    static CanvasBatch Collect(Canvas& sortingCanvas);
};

}  // namespace Engine
