/*
 * Keeps a registry of enabled canvases and works out from the transform parents which canvas is
 * the root and which one draws. ForceUpdateCanvases fits the screen-space roots to the screen and
 * then runs layout. Draw paints world-space and camera canvases, while SortingCanvases gives the
 * drawing order across all modes. Roots are looked up afresh on each query, so reparenting or
 * disabling a canvas needs no cache update.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t nextSequence = 1;

bool Counts(const Canvas* c) { return c && c->Enabled() && !c->IsDestroying(); }

Canvas* EnabledCanvasOn(const GameObject& go) {
    for (Canvas* c : go.GetComponents<Canvas>())
        if (Counts(c)) return c;
    return nullptr;
}

}  // namespace

// The registry holds raw pointers, so none may outlive its canvas; erasing one that is already
// gone does nothing.
Canvas::~Canvas() { std::erase(Registry(), this); }

Camera* Canvas::WorldCamera() const { return worldCamera_.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

Camera* Canvas::EventCamera() const {
    if (EffectiveRenderMode() != CanvasRenderMode::WorldSpace) return nullptr;
    return DrawingCamera();
}

// The root's camera wins over a nested canvas's own, which counts only when the root has none.
Camera* Canvas::DrawingCamera() const {
    if (EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = RootCanvas()->WorldCamera()) return camera;
    if (Camera* camera = WorldCamera()) return camera;
    return Camera::Main();
}

// Read from the root because ForceUpdateCanvases updates the factor on roots only; a nested
// canvas's own field may be out of date.
float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root->renderMode_ != CanvasRenderMode::WorldSpace ? root->scaleFactor_ : 1.0f;
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (EnabledCanvasOn(t->gameObject())) return false;
    return true;
}

// Walks to the very top and overwrites root at each enabled canvas, so the last one found is the
// topmost.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) root = c;
    return root;
}

// Stops at the nearest canvas that overrides sorting or is a root. With root A, plain B below it,
// overriding C below B and plain D below C, D gives C and B gives A.
Canvas* Canvas::SortingCanvas() const {
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        Canvas* c = t == &transform() ? const_cast<Canvas*>(this) : EnabledCanvasOn(t->gameObject());
        if (!c) continue;
        if (c->overrideSorting_ || c->IsRootCanvas()) return c;
    }
    return const_cast<Canvas*>(this);
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

CanvasRenderMode Canvas::EffectiveRenderMode() const { return RootCanvas()->renderMode_; }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

std::vector<Canvas*> Canvas::SortingCanvases() {
    // The keys are worked out once per canvas: finding a canvas's root walks its parents.
    struct Keyed {
        Canvas* canvas;
        bool overlay;
    };
    std::vector<Keyed> keyed;
    for (Canvas* c : Registry())
        if (c->gameObject().ActiveInHierarchy() && !c->IsDestroying() && c->SortingCanvas() == c)
            keyed.push_back({c, c->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // The mode outranks the sorting order: an overlay with order 0 still comes after a
        // world-space canvas with order 100.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.canvas->SortingOrder() != b.canvas->SortingOrder()) return a.canvas->SortingOrder() < b.canvas->SortingOrder();
        return a.canvas->enableSequence_ < b.canvas->enableSequence_;
    });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.canvas);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const std::vector<Canvas*> canvases = Registry();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->gameObject().ActiveInHierarchy() && !c->IsDestroying() && c->IsRootCanvas()) roots.push_back(c);
    // All roots get their size before any layout runs, so layout works with the current screen.
    // World-space roots keep their own placement but are still laid out below.
    for (Canvas* c : roots)
        if (c->renderMode_ != CanvasRenderMode::WorldSpace) c->UpdateRootRect(screen);
    for (Canvas* c : roots)
        if (RectTransform* rect = c->GetRectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Fits the rect to the screen in canvas units: a 1920x1080 screen at scale 2 gives a size of
// 960x540, scaled by 2 around the centre (960, 540). Each setter is called only when its value
// differs, so a rect already in place is not written again.
void Canvas::UpdateRootRect(Vector2 screen) {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    scaleFactor_ = scale;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Vector2 size = screen / scale;
    if (rect->AnchorMin() != Vector2::Zero() || rect->AnchorMax() != Vector2::Zero()) rect->SetAnchors({}, {});
    if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->Rotation() != 0.0f) rect->SetRotation(0.0f);
    const Transform* parent = rect->Parent();
    const Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    // Divides out the parent's scale so that the world scale equals the canvas scale: scale 2
    // under a parent of 0.5 needs a local 4. A zero parent scale cannot be divided out and is
    // ignored.
    const Vector3 local{ps.x != 0.0f ? scale / ps.x : scale, ps.y != 0.0f ? scale / ps.y : scale, rect->LocalScale().z};
    if (rect->LocalScale() != local) rect->SetLocalScale(local);
    const Vector3 position = rect->Position();
    const Vector2 center = screen * 0.5f;
    if (position.x != center.x || position.y != center.y) rect->SetPosition({center.x, center.y, position.z});
}

void Canvas::Draw(DrawContext& context) {
    const CanvasRenderMode mode = EffectiveRenderMode();
    // A nested canvas without its own sorting is part of another canvas's drawing, so painting it
    // here would draw it twice.
    if (mode == CanvasRenderMode::ScreenSpaceOverlay || SortingCanvas() != this) return;
    if (mode == CanvasRenderMode::WorldSpace) {
        CanvasPainter::Paint(context.renderer, CanvasBatch::Collect(*this), context.worldToTarget);
        return;
    }
    if (DrawingCamera() != &context.camera) return;
    const float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    // Canvas world units are screen pixels, but the target may have another resolution: a 1920
    // wide screen and a 960 wide target give a factor of 0.5. An empty screen falls back to 1.
    const Affine2D screenToTarget =
        Affine2D::Scale({sw > 0.0f ? static_cast<float>(context.renderer.Width()) / sw : 1.0f,
                         sh > 0.0f ? static_cast<float>(context.renderer.Height()) / sh : 1.0f});
    CanvasPainter::Paint(context.renderer, CanvasBatch::Collect(*this), screenToTarget);
}

void Canvas::OnEnable() {
    // A new number at each enabling puts a re-enabled canvas last among equal sorting orders,
    // matching its place at the end of the registry.
    enableSequence_ = nextSequence++;
    Registry().push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
