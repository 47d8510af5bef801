#pragma once

#include "engine/core/Component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Kindral::Animations {

// An endless highlight: a glow that breathes, and every 2 x _onePartAnim + _pauseBetweenAnims
// seconds a shine that sweeps across with a short pop of the logo (the first sweep comes
// _onePartAnim after the start). Runs from its start while active.
class KR_UiAnim_Shine final : public Engine::Component {
public:
    float PopUpDuration() const { return _onePartAnim; }
    float GlowLoopDuration() const { return _onePartAnim; }
    // Sweeps since the start.
    int SweepCount() const { return sweeps_; }

    // Scene data. Durations in seconds, the translation in anchored units.
    float _startAlpha = 0.2f;
    float _onePartAnim = 0.33f;
    float _pauseBetweenAnims = 1.5f;
    Engine::CanvasGroup* _shineCanvas = nullptr;
    float _horizontalTranslate = 500.0f;
    Engine::RectTransform* _shineRect = nullptr;
    float _targetPopUp = 1.3f;
    Engine::RectTransform* _popUpTransform = nullptr;
    float _startAlphaGlow = 0.2f;
    Engine::CanvasGroup* _glowCanvas = nullptr;

    float _elapsedTime = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Sweep();

    int sweeps_ = 0;
};

}  // namespace Kindral::Animations
