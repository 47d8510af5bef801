/*
 * Connects canvases, controls and pointer input to the frame. BeginFrame brings layout and tints
 * up to date before the event system tests the pointers against them, and DrawOverlay repeats that
 * refresh before painting. The constructor registers the object as an overlay drawer and the
 * destructor takes it off again, so the render system is left with no reference to a dead object.
 */
#include "engine/ui/UiSystem.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Selectable.h"

namespace Engine {

UiSystem::UiSystem() { RenderSystem::AddOverlayDrawer(*this); }

UiSystem::~UiSystem() { RenderSystem::RemoveOverlayDrawer(*this); }

std::vector<PointerSample> UiSystem::SamplePointers() {
    std::vector<PointerSample> samples;
    bool mouseSeen = false;
    for (const Touch& t : Input::Touches()) {
        PointerSample s;
        s.pointerId = t.fingerId;
        s.position = t.position;
        s.pressed = t.phase == TouchPhase::Began;
        // A cancelled touch counts as released too, so held is false for it; canceled tells the
        // two endings apart.
        s.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        s.held = !s.released;
        s.canceled = t.phase == TouchPhase::Canceled;
        samples.push_back(s);
        mouseSeen = mouseSeen || t.fingerId == 0;
    }
    // Finger 0 stands for the mouse, so a touch with that id already supplies its sample and a
    // second is not added.
    if (!mouseSeen) {
        PointerSample s;
        s.position = Input::MousePosition().XY();
        // Without touches the buttons are the mouse's own; with touches they belong to a finger.
        if (samples.empty()) {
            s.pressed = Input::GetMouseButtonDown(0);
            s.held = Input::GetMouseButton(0);
            s.released = Input::GetMouseButtonUp(0);
        }
        samples.push_back(s);
    }
    return samples;
}

void UiSystem::Refresh() {
    Canvas::ForceUpdateCanvases();
    const std::vector<Selectable*> selectables = Selectable::AllSelectables();
    for (Selectable* s : selectables) s->UpdateTransition();
}

void UiSystem::BeginFrame() {
    Refresh();
    if (EventSystem* events = EventSystem::Current()) events->Process(SamplePointers());
}

void UiSystem::LateFrame() { Canvas::ForceUpdateCanvases(); }

void UiSystem::DrawOverlay(Renderer& renderer) {
    Refresh();
    // Canvases are laid out in screen pixels but the target may differ in size: a 540 wide target
    // for a 1080 wide screen gives 0.5. A screen size of zero falls back to 1.
    const float sx =
        Screen::Width() > 0 ? static_cast<float>(renderer.Width()) / static_cast<float>(Screen::Width()) : 1.0f;
    const float sy =
        Screen::Height() > 0 ? static_cast<float>(renderer.Height()) / static_cast<float>(Screen::Height()) : 1.0f;
    const Affine2D screenToTarget = Affine2D::Scale({sx, sy});
    for (Canvas* canvas : Canvas::SortingCanvases()) {
        if (canvas->EffectiveRenderMode() != CanvasRenderMode::ScreenSpaceOverlay) continue;
        CanvasPainter::Paint(renderer, CanvasBatch::Collect(*canvas), screenToTarget);
    }
}

}  // namespace Engine
