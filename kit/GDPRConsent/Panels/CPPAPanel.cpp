/*
 * Shows the do-not-sell switch in the caller's state and passes each change by the user straight
 * to the callback.
 */
#include "kit/GDPRConsent/Panels/CPPAPanel.h"

#include "engine/core/GameObject.h"

namespace OvKit {

void CPPAPanel::Listen() {
    Engine::Toggle* toggle = _toggleAnalytics.Get();
    // Remembering the wired switch keeps repeated shows from adding a second listener, which would
    // answer each change twice.
    if (!toggle || listened_.Is(toggle)) return;
    listened_ = toggle;
    toggle->onValueChanged.AddListener(Engine::Delegate<void(bool)>::Bind<&CPPAPanel::OnToggle>(this));
}

void CPPAPanel::ShowPanel(std::function<void(bool)> callback, bool currentState) {
    _callback = std::move(callback);
    _state = currentState;
    Listen();
    gameObject().SetActive(true);
    // Set without notifying, so that opening the panel is not reported as a choice.
    if (Engine::Toggle* toggle = _toggleAnalytics.Get()) toggle->SetIsOnWithoutNotify(_state);
}

void CPPAPanel::OnEnable() {
    Listen();
    if (Engine::Toggle* toggle = _toggleAnalytics.Get()) toggle->SetIsOnWithoutNotify(_state);
}

void CPPAPanel::OnToggle(bool value) {
    _state = value;
    if (_callback) _callback(value);
}

}  // namespace OvKit
