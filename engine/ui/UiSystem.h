#pragma once

#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class Runtime;

// The frame's UI work:
//   BeginFrame (after the input system's sample, before Update): places the root canvases for
//   the screen, runs the layout pass, refreshes the controls' tints and hands the frame's
//   pointers to EventSystem::Current().
//   LateFrame: layout again, so that world-space canvases (drawn by the cameras among the
//   sprites) show this frame's changes.
//   DrawOverlay (the render system's overlay hook, after every camera): layout and tints once
//   more, then every overlay canvas in sorting order.
class UiSystem final : public RuntimeSystem, public OverlayDrawer {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The frame's pointers from the engine's input: every touch, and the mouse (finger 0) even
    // while it is up, so that a hovering mouse is tested for being over UI.
    static std::vector<PointerSample> SamplePointers();

    void BeginFrame() override;
    void LateFrame() override;
    void DrawOverlay(Renderer& renderer) override;

private:
    static void Refresh();
};

}  // namespace Engine
