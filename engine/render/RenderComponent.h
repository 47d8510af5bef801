#pragma once

#include <cstddef>
#include <span>

#include "engine/core/Component.h"
#include "engine/device/Rect.h"
#include "engine/render/Affine2D.h"

namespace Engine {

class Camera;
class Renderer;

// What a world drawable gets while one camera draws.
struct DrawContext {
    Renderer& renderer;
    const Camera& camera;
    // World units to target pixels (origin bottom-left, y up).
    Affine2D worldToTarget;
    // The world rectangle the camera shows.
    Rect worldView;
    // Target pixels per world unit (vertical).
    float pixelsPerUnit = 1.0f;
};

// Base of everything drawn in the world through the cameras: sprite and line renderers, and
// world-space canvases. Each camera draws the enabled, active ones on layers in its culling
// mask, in increasing sorting order, then farther (larger z) first, then in order of creation.
// A component registers itself when constructed and leaves when destroyed (no lifecycle hook
// of its own), so derived classes use every hook freely.
class RenderComponent : public Component {
public:
    ~RenderComponent() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World bounds of what is drawn; empty when unknown.
    virtual Rect WorldBounds() const { return {}; }
    // Draws through the context's camera; a drawable outside context.worldView may skip itself.
    virtual void Draw(DrawContext& context) = 0;

    // Engine use: every live render component, in no particular order.
    static std::span<RenderComponent* const> All();
    std::uint64_t CreationIndex() const { return creationIndex_; }

protected:
    RenderComponent();

private:
    int sortingOrder_ = 0;
    std::size_t registryIndex_ = 0;
    std::uint64_t creationIndex_ = 0;
};

}  // namespace Engine
