#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "rewards/CoinBooster/Views/BoosterState.h"

namespace Kindral {

class KR_Abs_BoosterView;
class KR_CoinBooster;

// Derives the booster's state after every frame and pushes each change, once, to the registered
// views (in registration order) and to the log.
class KR_BoosterViewsUpdater final : public Engine::Component {
public:
    Kindral::BoosterState BoosterState() const { return state_; }
    void UpdateState(Kindral::BoosterState state);
    void RegisterView(KR_Abs_BoosterView* view);
    void UnregisterView(KR_Abs_BoosterView* view);
    Kindral::BoosterState GetStateDirect() const;

    // Scene data.
    KR_CoinBooster* _coins = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<KR_Abs_BoosterView*> _views;
    Kindral::BoosterState state_ = Kindral::BoosterState::NotValid;
};

}  // namespace Kindral
