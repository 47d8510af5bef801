/*
 * Flattens the tree below one canvas into a list of graphics, parents before their children, so
 * that drawing the entries from first to last puts later ones on top. Collect first folds the
 * groups and masks of the ancestors into a starting state and clip. Walker then passes both down
 * by value, so what one branch adds does not leak into its siblings.
 */
#include "engine/ui/CanvasBatch.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

template <class T>
bool HasEnabled(const GameObject& go) {
    for (T* c : go.GetComponents<T>())
        if (c->Enabled() && !c->IsDestroying()) return true;
    return false;
}

// A rotated rectangle gives the axis-aligned box around its four corners, so a rotated mask clips
// to that box and not to its slanted outline.
Rect WorldBoundsOf(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

// No value means unclipped. An empty rectangle is different: it is a clip that leaves nothing to
// draw.
std::optional<Rect> ClipOf(const GameObject& go, std::optional<Rect> clip) {
    if (!HasEnabled<RectMask2D>(go)) return clip;
    const auto* rect = dynamic_cast<const RectTransform*>(&go.transform());
    if (!rect) return clip;
    const Rect own = WorldBoundsOf(*rect);
    return clip ? Rect::Intersect(*clip, own) : own;
}

struct Walker {
    CanvasBatch& batch;

    void Visit(Transform& node, CanvasGroup::State state, std::optional<Rect> clip, bool isStart) {
        GameObject& go = node.gameObject();
        if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
        // The starting canvas may itself override sorting, so it is exempt; otherwise its own
        // batch would come out empty.
        if (!isStart) {
            for (Canvas* c : go.GetComponents<Canvas>())
                if (c->Enabled() && !c->IsDestroying() && c->OverrideSorting()) return;
        }
        state = CanvasGroup::Apply(go, state);
        clip = ClipOf(go, clip);
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (!g->Enabled() || g->IsDestroying()) continue;
            CanvasBatch::Entry e;
            e.graphic = g;
            e.groupAlpha = state.alpha;
            e.blocksRaycasts = state.blocksRaycasts;
            e.clipped = clip.has_value();
            if (clip) e.clip = *clip;
            batch.entries.push_back(e);
        }
        for (Transform* child : node.Children()) Visit(*child, state, clip, false);
    }
};

}  // namespace

CanvasBatch CanvasBatch::Collect(Canvas& sortingCanvas) {
    CanvasBatch batch;
    batch.canvas = &sortingCanvas;
    CanvasGroup::State state;
    std::optional<Rect> clip;
    // What the objects above the canvas add.
    std::vector<const GameObject*> above;
    // Gathered from the parent upwards, then folded in reverse: a group that ignores its parents
    // must reset only what came from above it.
    for (const Transform* t = sortingCanvas.transform().Parent(); t; t = t->Parent()) above.push_back(&t->gameObject());
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        state = CanvasGroup::Apply(**it, state);
        clip = ClipOf(**it, clip);
    }
    Walker{batch}.Visit(sortingCanvas.transform(), state, clip, true);
    return batch;
}

}  // namespace Engine
