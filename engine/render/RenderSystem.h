#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RuntimeSystem.h"

namespace Engine {

class Camera;
class OverlayDrawer;
class RenderComponent;
class Renderer;
class Runtime;

struct RenderFrameStats {
    int cameras = 0;
    int drawn = 0;  // Draw calls on render components (summed over cameras)
    int overlays = 0;
};

// The frame's Render phase: every enabled camera in increasing depth (a camera that clears
// fills the target with its background colour; with no camera the target is cleared to
// black), its world drawables sorted, then every overlay drawer. It does not present: the host
// reads back a screenshot and presents after the frame. A renderer that draws nothing (the
// headless one) skips the phase.
class RenderSystem final : public RuntimeSystem {
public:
    // The renderer is not owned and may be null (nothing is drawn).
    explicit RenderSystem(Renderer* renderer = nullptr);
    ~RenderSystem() override;

    // The current runtime's render system (see Runtime::RequireSystem).
    static RenderSystem& Current();

    Renderer* GetRenderer() const { return renderer_; }
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

    // Process-wide list, main thread; a drawer removes itself before it dies.
    static void AddOverlayDrawer(OverlayDrawer& drawer);
    static void RemoveOverlayDrawer(OverlayDrawer& drawer);

    void Render() override;
    // Draws one frame into the renderer now (the Render phase calls it).
    void DrawFrame(Renderer& renderer);
    const RenderFrameStats& LastFrame() const { return stats_; }

private:
    void DrawCamera(Renderer& renderer, const Camera& camera);

    Renderer* renderer_ = nullptr;
    RenderFrameStats stats_;
    struct Item {
        // Sorting order and z packed so that comparing the numbers orders by sorting order,
        // then farther first; creation breaks ties.
        std::uint64_t key;
        std::uint64_t creation;
        RenderComponent* component;
    };
    std::vector<Item> items_;
    std::vector<Camera*> cameras_;
};

}  // namespace Engine
