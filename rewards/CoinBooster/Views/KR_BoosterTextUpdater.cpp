/*
 * Refreshes the booster text on the component's own label and on the logo after each frame,
 * choosing between the countdown and the call to action. The state is derived anew from the views
 * updater, and the remaining time comes from the booster record. Either label may be missing
 * without affecting the other.
 */
#include "rewards/CoinBooster/Views/KR_BoosterTextUpdater.h"

#include "engine/time/Time.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/CoinBooster/Views/KR_BoosterViewsUpdater.h"
#include "rewards/Logo/Animations/KR_UI_LogoText.h"
#include "rewards/Logo/KR_LogoButton.h"

namespace Kindral {

KR_CoinBooster* KR_BoosterTextUpdater::Booster() const { return KR_CoinBooster::InstanceSafe(); }

KR_BoosterViewsUpdater* KR_BoosterTextUpdater::Updater() const {
    KR_CoinBooster* booster = Booster();
    return booster ? booster->ViewUpdater() : nullptr;
}

KRLogo::KR_UI_LogoText* KR_BoosterTextUpdater::LogoText() const {
    KRLogo::KR_LogoButton* logo = KRLogo::KR_LogoButton::InstanceSafe();
    return logo ? logo->LogoText() : nullptr;
}

void KR_BoosterTextUpdater::LateUpdate() {
    KR_CoinBooster* booster = Booster();
    KR_BoosterViewsUpdater* updater = Updater();
    // GetStateDirect is used instead of the updater's stored state, which may still be the
    // previous frame's if this LateUpdate runs first.
    if (booster && booster->IsFeatureOn() && updater) UpdateState(updater->GetStateDirect());
}

void KR_BoosterTextUpdater::UpdateState(BoosterState state) {
    KRLogo::KR_UI_LogoText* logoText = LogoText();
    const KR_CoinBooster* booster = Booster();
    const KRCoinBoosterData* data = booster ? booster->CoinBoosterData() : nullptr;
    // A caller can pass a running state while no booster is held, so the record is checked too.
    // For a 30 s booster started at 100, the clock at 125 leaves 5 s to show.
    if ((state == BoosterState::Enabled || state == BoosterState::Expiring) && data) {
        const float remaining = data->TimeToExpire(static_cast<float>(Engine::Time::UnscaledTime()));
        if (_animText) _animText->ShowTime(remaining);
        if (logoText) logoText->ShowTime(remaining);
    } else {
        if (_animText) _animText->SetText(BoostCoin);
        if (logoText) logoText->SetText(BoostCoin);
    }
    if (!logoText) return;
    if (state == BoosterState::Expiring) logoText->StartBlink();
    else logoText->StopBlink();
}

}  // namespace Kindral
