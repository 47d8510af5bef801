#pragma once

namespace Engine {

class Renderer;

// Something drawn over the world after every camera (screen-space UI). Register it with
// RenderSystem::AddOverlayDrawer; drawers run in increasing OverlayOrder, ties in order of
// registration.
class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    virtual int OverlayOrder() const { return 0; }
    // Target pixels, origin bottom-left; the target is Renderer::Width() x Height(), which the
    // hosts keep equal to the screen's logical resolution.
    virtual void DrawOverlay(Renderer& renderer) = 0;
};

}  // namespace Engine
