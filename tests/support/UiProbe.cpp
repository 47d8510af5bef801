/*
 * Answers questions about the UI from its canvases, batches and transforms instead of from pixels.
 * TopmostAt and ScreenRect force a canvas update before they read any rectangle, so pending
 * changes are counted in. TopmostAt then carries the pixel into each canvas's world and tests the
 * batch entries there, while ScreenRect goes the other way, from world corners to pixels. IsPartOf
 * and PathOf only climb the parent chain.
 */
#include "tests/support/UiProbe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Testing {

namespace {

float DrawnAlpha(const Engine::CanvasBatch::Entry& e) {
    const Engine::Graphic& g = *e.graphic;
    float alpha = g.Color().a * e.groupAlpha;
    if (const Engine::CanvasRenderer* cr = g.GetCanvasRenderer()) alpha *= cr->GetColor().a * cr->GetAlpha();
    if (const auto* text = dynamic_cast<const Engine::Text*>(&g); text && text->GetText().empty()) return 0.0f;
    return alpha;
}

// The canvas's world point under a screen pixel.
bool ToCanvasWorld(const Engine::Canvas& canvas, Engine::Vector2 screen, Engine::Vector2& world) {
    world = screen;
    // Outside world space the canvas's world units are taken as screen pixels. A world-space
    // canvas without a camera has no such mapping, and the caller skips it.
    if (canvas.EffectiveRenderMode() != Engine::CanvasRenderMode::WorldSpace) return true;
    const Engine::Camera* camera = canvas.EventCamera();
    if (!camera) return false;
    world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
    return true;
}

}  // namespace

Engine::Graphic* UiProbe::TopmostAt(Engine::Vector2 screenPoint) {
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Graphic* top = nullptr;
    for (Engine::Canvas* canvas : Engine::Canvas::SortingCanvases()) {
        Engine::Vector2 world;
        if (!ToCanvasWorld(*canvas, screenPoint, world)) continue;
        for (const Engine::CanvasBatch::Entry& e : Engine::CanvasBatch::Collect(*canvas).entries) {
            const Engine::RectTransform* rect = e.graphic->GetRectTransform();
            if (!rect || DrawnAlpha(e) <= 0.0f) continue;
            // The clip is compared in world coordinates, the rectangle in the element's own space,
            // which takes in its rotation and scale.
            if (e.clipped && !e.clip.Contains(world)) continue;
            // There is no early exit: a later hit replaces an earlier one, so the last drawn wins.
            if (rect->GetRect().Contains(rect->InverseTransformPoint(world).XY())) top = e.graphic;
        }
    }
    return top;
}

Engine::Rect UiProbe::ScreenRect(const Engine::RectTransform& rect) {
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Canvas* canvas = rect.gameObject().GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // The bounds start inside out, so the first corner sets both. A rotated rectangle gives its
    // upright bounding box.
    Engine::Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
        const Engine::Vector2 p = camera ? camera->WorldToScreenPoint(corner).XY() : corner.XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Engine::Rect::MinMax(lo, hi);
}

bool UiProbe::IsPartOf(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::Transform* t = &object.transform(); t; t = t->Parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

std::string UiProbe::PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

}  // namespace Testing
