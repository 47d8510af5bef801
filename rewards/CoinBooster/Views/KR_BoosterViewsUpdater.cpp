/*
 * Derives one state from the feature flag, the offer and the held booster, and passes it on to the
 * views when it changes. The stored state is what newly enabled views read, while the derived one
 * is compared with it after each frame to detect a change.
 */
#include "rewards/CoinBooster/Views/KR_BoosterViewsUpdater.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "rewards/Base/KRLog.h"
#include "rewards/Base/KR_LogTags.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/CoinBooster/Views/KR_Abs_BoosterView.h"

namespace Kindral {

const char* BoosterStateName(BoosterState state) {
    switch (state) {
        case BoosterState::NotValid: return "NotValid";
        case BoosterState::FeatureDisabled: return "FeatureDisabled";
        case BoosterState::NeverSeen: return "NeverSeen";
        case BoosterState::Disabled: return "Disabled";
        case BoosterState::Enabled: return "Enabled";
        case BoosterState::Expiring: return "Expiring";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "NotValid";
}

void KR_BoosterViewsUpdater::Awake() {
    state_ = GetStateDirect();
    // Views enabled before this point took the initial NotValid state, so the first real state is
    // pushed without waiting for a change.
    UpdateState(state_);
}

void KR_BoosterViewsUpdater::LateUpdate() {
    const Kindral::BoosterState now = GetStateDirect();
    if (now != state_) UpdateState(now);
}

void KR_BoosterViewsUpdater::UpdateState(Kindral::BoosterState state) {
    // Stored before the push, so a view that gets enabled during the loop reads the new state.
    state_ = state;
    Utils::KRLog::Log(fmt::format("BoosterState: {0}", BoosterStateName(state)), Utils::KR_LogTags::Experiments, this);
    // By index: a view may register or unregister others while it plays.
    for (std::size_t i = 0; i < _views.size(); ++i) _views[i]->UpdateState(state);
}

void KR_BoosterViewsUpdater::RegisterView(KR_Abs_BoosterView* view) {
    // A view listed twice would get each change twice, so duplicates and null are ignored.
    if (view && std::find(_views.begin(), _views.end(), view) == _views.end()) _views.push_back(view);
}

void KR_BoosterViewsUpdater::UnregisterView(KR_Abs_BoosterView* view) { std::erase(_views, view); }

// The first match wins, so the order matters: until the offer has opened, the state is NeverSeen
// whatever is held. A 30 s booster started at 100 is Enabled before 120, Expiring from 120 and
// Disabled from 130; one of 10 s or less is Expiring from its start.
Kindral::BoosterState KR_BoosterViewsUpdater::GetStateDirect() const {
    if (!_coins || !_coins->IsFeatureOn()) return Kindral::BoosterState::FeatureDisabled;
    if (!_coins->IsPopUpShown()) return Kindral::BoosterState::NeverSeen;
    const KRCoinBoosterData* booster = _coins->CoinBoosterData();
    const auto now = static_cast<float>(Engine::Time::UnscaledTime());
    if (!booster || booster->IsExpired(now)) return Kindral::BoosterState::Disabled;
    if (booster->IsExpiring(now)) return Kindral::BoosterState::Expiring;
    return Kindral::BoosterState::Enabled;
}

}  // namespace Kindral
