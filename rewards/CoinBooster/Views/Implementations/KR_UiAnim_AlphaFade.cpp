/*
 * Pulses a canvas group's alpha with an endless back-and-forth tween and restores the default
 * alpha on stop.
 */
#include "rewards/CoinBooster/Views/Implementations/KR_UiAnim_AlphaFade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "rewards/Base/Animations/KRTweens.h"

namespace Kindral::Animations {

void KR_UiAnim_AlphaFade::PlayImpl() {
    if (!_panelCanvas) return;
    _panelCanvas->SetAlpha(_defaultAlpha);
    FadeGroup(*_panelCanvas, _targetAlpha, _pulseDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void KR_UiAnim_AlphaFade::StopImpl() {
    if (!_panelCanvas) return;
    // The loop has no end of its own, so it is killed before the reset; a live tween would
    // overwrite the alpha again.
    Engine::Tween::KillOn(_panelCanvas->gameObject());
    _panelCanvas->SetAlpha(_defaultAlpha);
}

}  // namespace Kindral::Animations
