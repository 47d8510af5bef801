/*
 * Drives a looping highlight from one timer. Start launches the endless glow and presets the
 * timer; Update adds unscaled frame time and calls Sweep when a period is over. Sweep resets the
 * shine's alpha and position and the logo's scale, then starts their tweens, skipping parts that
 * are not set.
 */
#include "rewards/Base/Animations/KR_UiAnim_Shine.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "rewards/Base/Animations/KRTweens.h"

namespace Kindral::Animations {

void KR_UiAnim_Shine::Start() {
    // With 0.33 and 1.5 the timer starts at 1.83 and the limit is 2.16, so the first sweep comes
    // after 0.33 s.
    _elapsedTime = _onePartAnim + _pauseBetweenAnims;
    if (_glowCanvas)
        FadeGroup(*_glowCanvas, _startAlphaGlow, _onePartAnim)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void KR_UiAnim_Shine::Update() {
    _elapsedTime += TweensUnscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (_elapsedTime < 2.0f * _onePartAnim + _pauseBetweenAnims) return;
    // Time past the limit is dropped, so a period can last up to a frame longer.
    _elapsedTime = 0.0f;
    Sweep();
}

void KR_UiAnim_Shine::Sweep() {
    ++sweeps_;
    if (_shineCanvas) {
        _shineCanvas->SetAlpha(_startAlpha);
        FadeGroup(*_shineCanvas, 1.0f, _onePartAnim).SetEase(Engine::Ease::Linear);
    }
    if (_shineRect) {
        Engine::RectTransform& rect = *_shineRect;
        rect.SetAnchoredPosition({0.0f, 0.0f});
        Engine::Tween::To(
            rect, [&rect] { return rect.AnchoredPosition().x; },
            [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }, _horizontalTranslate,
            _onePartAnim)
            .SetEase(Engine::Ease::OutQuad)
            .SetUpdate(TweensUnscaled);
    }
    if (_popUpTransform) {
        Engine::RectTransform& pop = *_popUpTransform;
        pop.SetLocalScale({1.0f, 1.0f, 1.0f});
        const float half = _onePartAnim * 0.5f;
        const Engine::Handle<Engine::RectTransform> target(&pop);
        // The pop waits for the shine to cross: with 0.33 it grows from 0.33 to 0.495 s, then
        // shrinks until 0.66 s.
        Engine::Tween::Scale(pop, _targetPopUp, half)
            .SetDelay(_onePartAnim)
            .SetEase(Engine::Ease::OutCubic)
            .SetUpdate(TweensUnscaled)
            .OnComplete([target, half] {
                if (Engine::RectTransform* t = target.Get())
                    Engine::Tween::Scale(*t, 1.0f, half).SetEase(Engine::Ease::InQuart).SetUpdate(TweensUnscaled);
            });
    }
}

}  // namespace Kindral::Animations
