/*
 * Hit-tests the drawn elements by going backwards through the canvases and then through each
 * canvas's batch entries, so what is drawn last is reported first. A hit must pass the raycast
 * flags, the clip area, the rectangle and the element's own check, in that order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

bool HasRaycaster(const Canvas& root) {
    for (const GraphicRaycaster* r : root.gameObject().GetComponents<GraphicRaycaster>())
        if (r->Enabled() && !r->IsDestroying()) return true;
    return false;
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    const std::vector<Canvas*> canvases = Canvas::SortingCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        Canvas* root = canvas.RootCanvas();
        // The root is asked, not the canvas itself, so a nested canvas with a raycaster of its own
        // still misses when its root has none.
        if (!HasRaycaster(*root)) continue;
        // Unless the canvas is in world space, screen pixels already serve as its world
        // coordinates.
        Vector2 world = screenPoint;
        if (canvas.EffectiveRenderMode() == CanvasRenderMode::WorldSpace) {
            const Camera* camera = canvas.EventCamera();
            if (!camera) continue;
            world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).XY();
        }
        const CanvasBatch batch = CanvasBatch::Collect(canvas);
        for (auto e = batch.entries.rbegin(); e != batch.entries.rend(); ++e) {
            Graphic& g = *e->graphic;
            if (!g.RaycastTarget() || !e->blocksRaycasts) continue;
            // The clip is compared in world coordinates, before the point is turned into the
            // element's local units.
            if (e->clipped && !e->clip.Contains(world)) continue;
            const RectTransform* rect = g.GetRectTransform();
            if (!rect) continue;
            const Vector2 local = rect->InverseTransformPoint(world).XY();
            if (!rect->GetRect().Contains(local) || !g.IsRaycastLocationValid(local)) continue;
            RaycastResult r;
            r.gameObject = &g.gameObject();
            r.graphic = &g;
            r.canvas = root;
            r.screenPosition = screenPoint;
            r.index = static_cast<int>(results.size());
            results.push_back(r);
        }
    }
    return results;
}

}  // namespace Engine
