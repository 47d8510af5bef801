/*
 * Each enable starts a routine that raises a canvas group's alpha from 0 to 1, and disabling stops
 * it.
 */
#include "game/Scripts/GUIEffects/FadeOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Ricolith {

void FadeOnEnable::Awake() {
    _cg = GetComponent<Engine::CanvasGroup>();
    // Only UI objects get a group added; on a plain transform _cg stays null and Fade ends at
    // once.
    if (!_cg && dynamic_cast<Engine::RectTransform*>(&transform())) _cg = &gameObject().AddComponent<Engine::CanvasGroup>();
}

void FadeOnEnable::OnEnable() { _routine = StartRoutine(Fade()); }

void FadeOnEnable::OnDisable() { StopRoutine(_routine); }

Engine::Routine FadeOnEnable::Fade() {
    if (!_cg) co_return;
    Engine::Handle<Engine::CanvasGroup> cg(_cg);
    cg->SetAlpha(0.0f);
    float timer = 0.0f;
    while (timer < Duration) {
        co_await Engine::NextFrame{};
        if (!cg) co_return;
        timer += static_cast<float>(Engine::Time::UnscaledDeltaTime());
        cg->SetAlpha(timer / Duration);
    }
    co_await Engine::NextFrame{};
    // The loop's last step can pass 1, as 0.21 / 0.2 = 1.05, so the exact value is set here.
    if (cg) cg->SetAlpha(1.0f);
}

}  // namespace Ricolith
