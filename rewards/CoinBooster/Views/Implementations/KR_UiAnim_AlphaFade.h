#pragma once

#include "rewards/CoinBooster/Views/KR_Abs_BoosterView.h"

namespace Engine {
class CanvasGroup;
}

namespace Kindral::Animations {

// A pulse of a group's alpha, _defaultAlpha to _targetAlpha and back, while no booster runs
// (state Disabled only, whatever _validStates holds). Stopping cancels every tween of the group's
// object: keep other animated views off it.
class KR_UiAnim_AlphaFade final : public KR_Abs_BoosterView {
public:
    bool IsValid(BoosterState state) const override { return state == BoosterState::Disabled; }

    // Scene data.
    Engine::CanvasGroup* _panelCanvas = nullptr;
    // Seconds, each way.
    float _pulseDuration = 0.25f;
    float _defaultAlpha = 1.0f;
    float _targetAlpha = 0.2f;

protected:
    void PlayImpl() override;
    void StopImpl() override;
};

}  // namespace Kindral::Animations
