/*
 * Draws the entries of a batch in order, giving each graphic its transform to target pixels, its
 * tint and, where a mask applies, a clip. Transform and tint are worked out afresh on each call,
 * so nothing is cached between paints.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

// Maps all four corners because a rotation can make any of them the outermost; the result is the
// upright box around the mapped shape.
Rect TargetBounds(const Rect& world, const Affine2D& m) {
    const Vector2 corners[4] = {m.Apply(world.Min()), m.Apply({world.XMax(), world.y}), m.Apply(world.Max()),
                                m.Apply({world.x, world.YMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

void CanvasPainter::Paint(Renderer& renderer, const CanvasBatch& batch, const Affine2D& worldToTarget) {
    for (const CanvasBatch::Entry& e : batch.entries) {
        Graphic& g = *e.graphic;
        const RectTransform* rect = g.GetRectTransform();
        if (!rect) continue;
        CanvasRenderer* cr = g.GetCanvasRenderer();
        if (!cr) cr = &g.gameObject().AddComponent<CanvasRenderer>();
        Color tint = cr->GetColor();
        tint.a *= cr->GetAlpha() * e.groupAlpha;
        if (tint.a <= 0.0f) continue;

        const Affine2D localToWorld = Affine2D::TRS(rect->Position().XY(), rect->Rotation(), rect->LossyScale().XY());
        const Affine2D localToTarget = worldToTarget * localToWorld;
        // The root of the determinant is the single scale that covers the same area: 2 by 8 gives
        // 16, so 4. The absolute value keeps mirrored elements from giving a negative root.
        UiDrawContext context{renderer, localToTarget, tint, std::sqrt(std::fabs(localToTarget.Determinant()))};
        if (e.clipped) {
            const Rect clip = TargetBounds(e.clip, worldToTarget);
            // Tested before PushClip, so that leaving early cannot skip the matching PopClip.
            if (clip.Empty()) continue;
            renderer.PushClip(clip);
            g.DrawGraphic(context);
            renderer.PopClip();
        } else {
            g.DrawGraphic(context);
        }
    }
}

}  // namespace Engine
