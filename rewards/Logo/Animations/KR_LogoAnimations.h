#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Kindral::KRLogo {

// A three-phase pulse of the logo with optional medium and big "explosion" effects: a scene
// binding may set the wishes and the pulse length, then call PlayBounce. The waits between the
// phases are real time (whole milliseconds); the tweens count unscaled time.
class KR_LogoAnimations final : public Engine::Component {
public:
    float DurationWithFullSfx() const { return duration_; }
    float PulseDuration() const { return duration_ * (_fractionOne + _fractionTwo); }
    int TotalSprites() const { return static_cast<int>(_circleLineSprites.size()); }
    bool IsPlayingPulse() const { return _isPlayingPulse; }

    void ResetThis();
    // The length of the next pulse, from the length wanted for its first two phases.
    void SetPulseDuration(float seconds);
    void TriggerMediumExplosion() { _wantsMediumExplosion = true; }
    void TriggerBigExplosion() { _wantsBigExplosion = true; }
    // Starts one pulse and returns at once; ignored while a pulse plays.
    void PlayBounce();
    void PlayCircleAnimation(float whiteCircleDuration);

    // Scene data. Durations in seconds.
    float _defaultDuration = 0.6f;
    float _fractionOne = 0.15f;
    float _fractionTwo = 0.15f;
    float _fractionThree = 0.7f;
    Engine::CanvasGroup* _whiteningCanvas = nullptr;
    Engine::RectTransform* _target = nullptr;
    float _sizeMultiplier = 0.75f;
    float _whiteningAlphaTarget = 1.0f;
    Engine::CanvasGroup* _explosionCanvas = nullptr;
    Engine::RectTransform* _bigExplosionGlow = nullptr;
    float _circleGlowStartAlpha = 1.0f;
    float _circleGlowEndAlpha = 2.0f;
    float _circleGlowStartSize = 1.0f;
    float _circleGlowEndSize = 2.0f;
    Engine::Image* _circleLineAnimImage = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> _circleLineSprites;
    Engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};

protected:
    void Awake() override { ResetThis(); }

private:
    Engine::Routine Pulse();
    static Engine::WaitForSeconds WaitMs(float seconds);

    float duration_ = 0.6f;
    bool _isPlayingPulse = false;
    bool _wantsMediumExplosion = false;
    bool _wantsBigExplosion = false;
};

}  // namespace Kindral::KRLogo
