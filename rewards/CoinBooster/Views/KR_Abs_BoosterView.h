#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "rewards/CoinBooster/Views/BoosterState.h"

namespace Kindral {

// A view that plays while the booster's state is one of its valid states. While enabled it is
// registered with the booster's views updater, which pushes every change of state.
class KR_Abs_BoosterView : public Engine::Component {
public:
    // Seconds.
    static constexpr float DefaultAnimation = 1.5f;

    bool IsPlaying() const { return playing_; }
    void Play();
    void Stop();
    void UpdateState(BoosterState state);
    virtual bool IsValid(BoosterState state) const;

    // Scene data.
    std::vector<BoosterState> _validStates;

protected:
    virtual void PlayImpl() = 0;
    virtual void StopImpl() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
};

}  // namespace Kindral
