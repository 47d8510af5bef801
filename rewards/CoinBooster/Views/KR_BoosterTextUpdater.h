#pragma once

#include "engine/core/Component.h"
#include "rewards/CoinBooster/Views/BoosterState.h"

namespace Kindral {

class KR_BoosterViewsUpdater;
class KR_CoinBooster;
namespace KRLogo {
class KR_UI_LogoText;
}

// Writes the booster's remaining time ("mm:ss"), or the call to action, into its own text and
// the platform logo's, after every frame while the feature is on; the logo's text blinks while
// the booster expires.
class KR_BoosterTextUpdater final : public Engine::Component {
public:
    static constexpr const char* BoostCoin = "Boost coins";

    KR_CoinBooster* Booster() const;
    KR_BoosterViewsUpdater* Updater() const;
    KRLogo::KR_UI_LogoText* LogoText() const;
    void UpdateState(BoosterState state);

    // Scene data.
    KRLogo::KR_UI_LogoText* _animText = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace Kindral
