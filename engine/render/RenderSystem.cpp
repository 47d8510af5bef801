/*
 * Draws a frame: the active cameras by depth, each with its own culled and sorted list of
 * components, then the overlay drawers. DrawFrame resets the statistics, clears through
 * BeginFrame, calls DrawCamera per camera and ends with Flush. The working lists are kept between
 * frames so that their storage is reused. A std::exception from one component or overlay is logged
 * and the rest still draw.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

struct OverlayEntry {
    OverlayDrawer* drawer;
    std::uint64_t sequence;
};

struct Overlays {
    std::vector<OverlayEntry> registered;
    std::vector<OverlayEntry> sorted;  // per-frame scratch
    std::uint64_t next = 0;
};

Overlays& TheOverlays() {
    static auto* overlays = new Overlays;
    return *overlays;
}

// Increasing with the sorting order, then decreasing with z (farther first). Both zeros are
// one depth.
std::uint64_t SortKey(int order, float z) {
    // Flipping the sign bit makes signed order match unsigned order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    const std::uint32_t o = static_cast<std::uint32_t>(order) ^ 0x80000000u;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(z == 0.0f ? 0.0f : z);
    // Maps the float's bits to integers that rise with z; the final ~ reverses them. z = 1 ends as
    // 0x407FFFFF, below the 0x7FFFFFFF of z = 0, so the farther one draws first.
    const std::uint32_t increasing = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (static_cast<std::uint64_t>(o) << 32) | static_cast<std::uint64_t>(~increasing);
}

}  // namespace

RenderSystem::RenderSystem(Renderer* renderer) : renderer_(renderer) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current() { return Runtime::Current().RequireSystem<RenderSystem>(); }

void RenderSystem::AddOverlayDrawer(OverlayDrawer& drawer) {
    Overlays& o = TheOverlays();
    // A second registration is ignored, so the drawer keeps its first place among equal orders.
    for (const auto& e : o.registered)
        if (e.drawer == &drawer) return;
    o.registered.push_back({&drawer, ++o.next});
}

void RenderSystem::RemoveOverlayDrawer(OverlayDrawer& drawer) {
    std::erase_if(TheOverlays().registered, [&](const OverlayEntry& e) { return e.drawer == &drawer; });
}

void RenderSystem::Render() {
    // Returning here leaves the statistics of the last drawn frame in place.
    if (!renderer_ || !renderer_->Draws()) return;
    DrawFrame(*renderer_);
}

void RenderSystem::DrawFrame(Renderer& renderer) {
    stats_ = {};
    cameras_.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    std::erase_if(cameras_, [](Camera* c) { return c->IsDestroying() || !c->IsActiveAndEnabled(); });
    // Few cameras: an insertion sort keeps equal depths in enabling order without allocating.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j - 1]->Depth() > cameras_[j]->Depth(); --j)
            std::swap(cameras_[j - 1], cameras_[j]);

    // BeginFrame clears in any case, so the first camera's colour goes in there and the loop
    // clears from the second camera on. A first camera that does not clear starts on black.
    const bool firstClears = !cameras_.empty() && cameras_.front()->ClearFlags() == CameraClearFlags::SolidColor;
    renderer.BeginFrame(firstClears ? cameras_.front()->BackgroundColor() : Color::Black());
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        if (i > 0 && cameras_[i]->ClearFlags() == CameraClearFlags::SolidColor) renderer.Clear(cameras_[i]->BackgroundColor());
        DrawCamera(renderer, *cameras_[i]);
        stats_.cameras += 1;
    }

    Overlays& o = TheOverlays();
    // Works on a copy, so a drawer that registers or removes one while drawing does not disturb
    // the loop.
    o.sorted.assign(o.registered.begin(), o.registered.end());
    for (std::size_t i = 1; i < o.sorted.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            const auto& a = o.sorted[j - 1];
            const auto& b = o.sorted[j];
            const int oa = a.drawer->OverlayOrder(), ob = b.drawer->OverlayOrder();
            if (oa < ob || (oa == ob && a.sequence < b.sequence)) break;
            std::swap(o.sorted[j - 1], o.sorted[j]);
        }
    for (const auto& e : o.sorted) {
        try {
            e.drawer->DrawOverlay(renderer);
            stats_.overlays += 1;
        } catch (const std::exception& ex) {
            Log::Error("An overlay failed to draw: {}", ex.what());
        }
    }
    // The last batch is still queued; without this the next BeginFrame would discard it.
    renderer.Flush();
}

void RenderSystem::DrawCamera(Renderer& renderer, const Camera& camera) {
    items_.clear();
    const std::uint32_t mask = camera.CullingMask();
    for (RenderComponent* rc : RenderComponent::All()) {
        if (rc->IsDestroying() || !rc->IsActiveAndEnabled()) continue;
        const int layer = rc->gameObject().Layer();
        // Layers outside 0 to 31 have no mask bit and pass for every camera; the range test also
        // keeps the shift defined.
        if (layer >= 0 && layer < 32 && !((mask >> layer) & 1u)) continue;
        // Collected before any Draw runs, so a component created while drawing does not change the
        // list being walked.
        items_.push_back({SortKey(rc->SortingOrder(), rc->transform().Position().z), rc->CreationIndex(), rc});
    }
    const auto before = [](const Item& a, const Item& b) {
        return a.key != b.key ? a.key < b.key : a.creation < b.creation;
    };
    // Drawables made in drawing order and none removed since come in order already.
    if (!std::is_sorted(items_.begin(), items_.end(), before)) std::sort(items_.begin(), items_.end(), before);

    const Rect view = camera.WorldView();
    const float w = static_cast<float>(renderer.Width()), h = static_cast<float>(renderer.Height());
    // The viewport's 0 to 1 is scaled to target pixels. On a target 1080 high, a view 10 units
    // high gives 108 pixels per unit; an empty view falls back to 1.
    DrawContext context{renderer, camera, Affine2D::Scale({w, h}) * camera.WorldToViewport(), view,
                        view.height > 0.0f ? h / view.height : 1.0f};
    for (const Item& item : items_) {
        try {
            item.component->Draw(context);
            stats_.drawn += 1;
        } catch (const std::exception& ex) {
            Log::Error("{} failed to draw: {}", item.component->gameObject().Name(), ex.what());
        }
    }
}

}  // namespace Engine
