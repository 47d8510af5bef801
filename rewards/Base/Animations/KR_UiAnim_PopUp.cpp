/*
 * Opens and closes a panel by tweening the target's scale together with the canvas group's alpha.
 * Opening activates the panel at its small, faint start values; closing runs back to them and
 * deactivates it when the fade ends. Opening and closing tweens sit in separate lists, because a
 * close cancels only the openings while an open cancels both.
 */
#include "rewards/Base/Animations/KR_UiAnim_PopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "rewards/Base/Animations/KRTweens.h"
#include "rewards/Base/KRExtensions.h"

namespace Kindral::Animations {

bool KR_UiAnim_PopUp::IsOpen() const { return _panelCanvas && _panelCanvas->gameObject().ActiveSelf(); }

Engine::GameObject* KR_UiAnim_PopUp::View() const { return _panelCanvas ? &_panelCanvas->gameObject() : nullptr; }

void KR_UiAnim_PopUp::StartAs(bool enableThis) { Utils::KRExtensions::AssureEnable(View(), enableThis); }

void KR_UiAnim_PopUp::KillOpening() {
    for (const Engine::TweenHandle& t : opening_) t.Kill();
    opening_.clear();
}

void KR_UiAnim_PopUp::KillAll() {
    KillOpening();
    for (const Engine::TweenHandle& t : closing_) t.Kill();
    closing_.clear();
}

void KR_UiAnim_PopUp::PlayOpen() {
    if (IsOpen() || !_panelCanvas || !_target) return;
    // After overlapping closes the first to end deactivates the panel while later ones still run;
    // left alive, they would hide it again.
    if (_tween.IsValid()) KillAll();
    _target->SetLocalScale({_startSize, _startSize, 0.0f});
    _panelCanvas->SetAlpha(_startAlpha);
    _panelCanvas->gameObject().SetActive(true);
    _tween = Engine::Tween::Scale(*_target, Engine::Vector3{_endSize, _endSize, _endSize}, _duration)
                 .SetEase(Engine::Ease::OutBounce)
                 .SetUpdate(TweensUnscaled);
    opening_.push_back(_tween);
    opening_.push_back(FadeGroup(*_panelCanvas, 1.0f, _duration).SetEase(Engine::Ease::Linear));
}

void KR_UiAnim_PopUp::PlayClose() {
    if (!IsOpen() || !_target) return;
    // Earlier closes are left running, so asking on every frame does not put off the first one's
    // end.
    if (_tween.IsValid()) KillOpening();
    // Drops ended handles, or repeated closes would keep growing the list.
    std::erase_if(closing_, [](const Engine::TweenHandle& t) { return !t.IsActive(); });
    _tween = Engine::Tween::Scale(*_target, Engine::Vector3{_startSize, _startSize, _startSize}, _duration)
                 .SetEase(Engine::Ease::InBack)
                 .SetUpdate(TweensUnscaled);
    closing_.push_back(_tween);
    // The panel may be destroyed before the fade ends, so the callback holds a handle and checks
    // it.
    const Engine::Handle<Engine::GameObject> panel(&_panelCanvas->gameObject());
    closing_.push_back(FadeGroup(*_panelCanvas, _startAlpha, _duration).SetEase(Engine::Ease::Linear).OnComplete([panel] {
        if (Engine::GameObject* o = panel.Get()) o->SetActive(false);
    }));
}

}  // namespace Kindral::Animations
