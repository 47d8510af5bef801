/*
 * Builds a full-screen layer that catches taps and fades it in or out to follow the controller's
 * panel state. SetPanelState and the poll in Update both lead to one routine, PanelTransition,
 * which reads _targetState again on each frame. The panel must be built by Awake before a fade
 * runs, because the routine uses _panel and _cg without testing them.
 */
#include "kit/VPN_Checker/VpnCheckerPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "kit/VPN_Checker/VpnCheckerController.h"

namespace OvKit {

void VpnCheckerPanel::Awake() { InitPanel(); }

void VpnCheckerPanel::InitPanel() {
    if (!_panel) {
        Engine::GameObject& canvasObject = Engine::UiBuild::Node("CanvasVpnChecker", gameObject());
        canvasObject.transform().SetLocalScale({1, 1, 1});
        Engine::AddOverlayCanvas(canvasObject, {.sortingOrder = SORTING_ORDER, .matchWidthOrHeight = 0.5f});

        Engine::GameObject& image = Engine::UiBuild::Node("Image", canvasObject);
        Engine::RectTransform& rect = Engine::UiBuild::RectOf(image);
        rect.SetLocalScale({1, 1, 1});
        rect.Stretch();
        Engine::UiBuild::Fill(image, {0.0f, 0.0f, 0.0f, 0.5f}, 0);
        auto& button = image.AddComponent<Engine::Button>();
        button.SetInteractable(true);
        button.SetTransition(Engine::SelectableTransition::None);
        button.onClick.AddPersistentListener(Engine::Action([] {
            if (VpnCheckerController* controller = VpnCheckerController::instance()) controller->TryAgainClick();
        }));
        tapButton_ = &button;
        _panel = &canvasObject;
    }
    Engine::CanvasGroup* group = _panel->GetComponent<Engine::CanvasGroup>();
    if (!group) group = &_panel->AddComponent<Engine::CanvasGroup>();
    _cg = group;
}

bool VpnCheckerPanel::WantedState() {
    const VpnCheckerController* controller = VpnCheckerController::instance();
    return controller && controller->GetPanelState();
}

void VpnCheckerPanel::SetPanelState() {
    _targetState = WantedState();
    // At most one fade runs. A target that changes in mid-fade is picked up by the running
    // routine, which turns round from the current alpha instead of starting over.
    if (!_transition) _transition = StartRoutine(PanelTransition(this));
}

bool VpnCheckerPanel::IsTransitionDone() const {
    const float alpha = _cg->Alpha();
    return _targetState ? alpha >= 1.0f : alpha <= 0.0f;
}

Engine::Routine VpnCheckerPanel::PanelTransition(VpnCheckerPanel* self) {
    // The routine belongs to the component and ends with it.
    if (self->_targetState && !self->_panel->ActiveSelf()) {
        // Activated at alpha 0, so the layer fades in rather than appearing at full strength
        // first.
        self->_panel->SetActive(true);
        self->_cg->SetAlpha(0.0f);
    }
    while (!self->IsTransitionDone()) {
        const float step = FADE_SPEED * Engine::Time::UnscaledDeltaTime();
        // The clamp makes alpha land exactly on 0 or 1, which IsTransitionDone waits for. At 60
        // frames a second a step is 8 / 60, about 0.13, so a full fade takes 8 frames.
        self->_cg->SetAlpha(std::clamp(self->_cg->Alpha() + (self->_targetState ? step : -step), 0.0f, 1.0f));
        if (self->IsTransitionDone()) break;
        co_await Engine::NextFrame{};
    }
    // Deactivation has to come last: an inactive layer could not show its own fade-out.
    self->_panel->SetActive(self->_targetState);
    self->_transition = {};
}

void VpnCheckerPanel::Update() {
    _updTimer += Engine::Time::UnscaledDeltaTime();
    if (_updTimer < TIME_DELAY_UPDATE) return;
    _updTimer = 0.0f;
    _CheckPanelStateSet();
}

void VpnCheckerPanel::_CheckPanelStateSet() {
    if (!_panel) return;
    // A changed answer is applied by the controller's next check, not here.
    if (WantedState() == _targetState) SetPanelState();
}

}  // namespace OvKit
