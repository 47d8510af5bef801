/*
 * Keeps a root object hidden from Awake on and shows it for a limited time through a routine.
 */
#include "rewards/Base/Animations/KR_Ui_BlockAnimation.h"

#include "engine/core/GameObject.h"

namespace Kindral {

bool KR_Ui_BlockAnimation::IsActive() const { return _uiAnimationRoot && _uiAnimationRoot->ActiveSelf(); }

void KR_Ui_BlockAnimation::SetActive(bool active) {
    if (_uiAnimationRoot) _uiAnimationRoot->SetActive(active);
}

void KR_Ui_BlockAnimation::Awake() { SetActive(false); }

void KR_Ui_BlockAnimation::ShowFor(float time) {
    SetActive(true);
    // Timers are independent: ShowFor(2) at 0 s and again at 1 s hides at 2 s and at 3 s.
    StartRoutine(HideAfter(time));
}

Engine::Routine KR_Ui_BlockAnimation::HideAfter(float time) {
    co_await Engine::WaitForSeconds{time, Engine::Clock::Unscaled};
    SetActive(false);
}

}  // namespace Kindral
