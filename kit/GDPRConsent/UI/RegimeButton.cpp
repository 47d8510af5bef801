/*
 * Start wires the click; Start, OnEnable and a timer in Update then all go through Apply, which
 * copies the answer of Applies() to the panel's active state.
 */
#include "kit/GDPRConsent/UI/RegimeButton.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace OvKit {

void RegimeButton::Start() {
    Engine::Button* button = panel ? panel->GetComponent<Engine::Button>() : nullptr;
    if (!button) button = gameObject().GetComponent<Engine::Button>();
    if (button) {
        const Engine::Handle<RegimeButton> self(this);
        button->onClick.AddListener(Engine::Action([self] {
            if (RegimeButton* b = self.Get()) b->OnClick();
        }));
    }
    Apply();
}

void RegimeButton::OnEnable() { Apply(); }

void RegimeButton::Update() {
    timer += Engine::Time::DeltaTime();
    if (timer < time) return;
    // The timer starts at 0.3, so the first Update already checks.
    timer = 0.0f;
    Apply();
}

void RegimeButton::Apply() {
    if (Engine::GameObject* target = panel.Get()) target->SetActive(Applies());
}

}  // namespace OvKit
