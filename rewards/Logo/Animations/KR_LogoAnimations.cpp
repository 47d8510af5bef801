/*
 * Plays the logo's pulse as one routine that starts tweens and waits out their lengths in real
 * time. The Trigger methods and SetPulseDuration prepare a pulse, PlayBounce starts it, and Pulse
 * runs the shrink, the return with an optional glow, and an optional run of line sprites.
 * ResetThis ends each pulse by clearing those preparations, so they must be made again for the
 * next one.
 */
#include "rewards/Logo/Animations/KR_LogoAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rewards/Base/Animations/KRTweens.h"
#include "rewards/Base/KRExtensions.h"

namespace Kindral::KRLogo {

using Animations::FadeGroup;
using Animations::TweensUnscaled;

void KR_LogoAnimations::ResetThis() {
    // Scene references may be null, and each effect is skipped on its own when its object is
    // missing.
    if (_target) _target->SetLocalScale(_startScale);
    if (_circleLineAnimImage) _circleLineAnimImage->gameObject().SetActive(false);
    if (_whiteningCanvas) _whiteningCanvas->SetAlpha(0.0f);
    if (_explosionCanvas) _explosionCanvas->SetAlpha(0.0f);
    _wantsMediumExplosion = false;
    _wantsBigExplosion = false;
    duration_ = _defaultDuration;
}

void KR_LogoAnimations::SetPulseDuration(float seconds) {
    duration_ = 4.0f * seconds + seconds * _fractionThree / (_fractionOne + _fractionTwo);
}

void KR_LogoAnimations::PlayBounce() {
    if (_isPlayingPulse) return;
    _isPlayingPulse = true;
    // The scale is taken while no pulse plays, so it is the resting one. Pulse shrinks from it and
    // ResetThis puts it back.
    if (_target) _startScale = _target->LocalScale();
    StartRoutine(Pulse());
}

Engine::WaitForSeconds KR_LogoAnimations::WaitMs(float seconds) {
    return Engine::WaitForSeconds{static_cast<double>(Utils::KRExtensions::ToMilliseconds(seconds)) / 1000.0,
                                  Engine::Clock::Real};
}

void KR_LogoAnimations::PlayCircleAnimation(float whiteCircleDuration) {
    // The glow needs the medium wish; with the big wish alone this returns at once. The big wish
    // decides only whether the extra glow object is enabled.
    if (!_wantsMediumExplosion) return;
    if (_bigExplosionGlow) Utils::KRExtensions::AssureEnable(&_bigExplosionGlow->gameObject(), _wantsBigExplosion);
    if (!_explosionCanvas) return;
    Engine::Transform& glow = _explosionCanvas->transform();
    // ResetThis hides the glow but leaves its scale, so the size reached in the last pulse has to
    // be undone before it grows again.
    glow.SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f} * _circleGlowStartSize);
    Engine::Tween::Scale(glow, _circleGlowEndSize, whiteCircleDuration)
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(TweensUnscaled);
    _explosionCanvas->SetAlpha(_circleGlowStartAlpha);
    FadeGroup(*_explosionCanvas, _circleGlowEndAlpha, whiteCircleDuration).SetEase(Engine::Ease::InQuart);
}

Engine::Routine KR_LogoAnimations::Pulse() {
    // The length is copied so that a change during the pulse cannot alter its later phases. With
    // the default 0.6 s and fractions, the phases take 0.09, 0.09 and 0.42 s.
    const float d = duration_;
    const float t1 = d * _fractionOne;
    if (_target)
        Engine::Tween::Scale(*_target, _startScale * _sizeMultiplier, t1)
            .SetEase(Engine::Ease::InQuart)
            .SetUpdate(TweensUnscaled);
    if (_whiteningCanvas) FadeGroup(*_whiteningCanvas, _whiteningAlphaTarget, t1).SetEase(Engine::Ease::InQuart);
    // Tweens run on their own once started, so this wait is what keeps the second phase from
    // starting early.
    co_await WaitMs(t1);

    const float t2 = d * _fractionTwo;
    if (_target)
        Engine::Tween::Scale(*_target, 1.0f, t2).SetEase(Engine::Ease::InQuart).SetUpdate(TweensUnscaled);
    if (_whiteningCanvas) FadeGroup(*_whiteningCanvas, 0.0f, t2).SetEase(Engine::Ease::InQuart);
    float wait = t2;
    if (_wantsMediumExplosion || _wantsBigExplosion) {
        const float circle = d * 0.5f;
        PlayCircleAnimation(circle);
        // With the medium wish alone the wait covers the whole glow, 0.3 s of a 0.6 s pulse, so
        // that ResetThis does not hide it halfway. With the big wish only the 0.09 s of phase two
        // are waited, and the sprites start while the glow still runs.
        wait = _wantsBigExplosion ? t2 : circle;
    }
    co_await WaitMs(wait);

    if (_wantsBigExplosion && _circleLineAnimImage && !_circleLineSprites.empty()) {
        _circleLineAnimImage->gameObject().SetActive(true);
        // The sprites share the third phase evenly: seven of them in 0.42 s get 0.06 s each. The
        // test for an empty list above also keeps this from dividing by zero.
        const float frame = d * _fractionThree / static_cast<float>(_circleLineSprites.size());
        for (std::size_t i = 0; i < _circleLineSprites.size(); ++i) {
            _circleLineAnimImage->SetSprite(_circleLineSprites[i]);
            co_await WaitMs(frame);
        }
        _circleLineAnimImage->gameObject().SetActive(false);
    }
    // Wishes raised or a length set while the pulse was playing are dropped here as well, so they
    // have to be set between pulses.
    ResetThis();
    _isPlayingPulse = false;
}

}  // namespace Kindral::KRLogo
