/*
 * Turns booster states into paired start and stop calls on a view, so that repeated states neither
 * restart nor stop it twice. A view joins the updater when enabled and leaves it when disabled.
 */
#include "rewards/CoinBooster/Views/KR_Abs_BoosterView.h"

#include <algorithm>

#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/CoinBooster/Views/KR_BoosterViewsUpdater.h"

namespace Kindral {

void KR_Abs_BoosterView::Play() {
    if (playing_) return;
    // Set before PlayImpl, so a nested Play call returns at once.
    playing_ = true;
    PlayImpl();
}

void KR_Abs_BoosterView::Stop() {
    if (!playing_) return;
    playing_ = false;
    StopImpl();
}

void KR_Abs_BoosterView::UpdateState(BoosterState state) {
    if (IsValid(state)) Play();
    else Stop();
}

bool KR_Abs_BoosterView::IsValid(BoosterState state) const {
    return std::find(_validStates.begin(), _validStates.end(), state) != _validStates.end();
}

void KR_Abs_BoosterView::OnEnable() {
    KR_CoinBooster* booster = KR_CoinBooster::InstanceSafe();
    KR_BoosterViewsUpdater* updater = booster ? booster->ViewUpdater() : nullptr;
    if (!updater) return;
    // The updater pushes only changes, so a view enabled between two of them has to take the
    // current state itself.
    UpdateState(updater->BoosterState());
    updater->RegisterView(this);
}

void KR_Abs_BoosterView::OnDisable() {
    if (KR_CoinBooster::IsDestroyed()) return;
    if (KR_BoosterViewsUpdater* updater = KR_CoinBooster::Instance()->ViewUpdater()) updater->UnregisterView(this);
}

}  // namespace Kindral
