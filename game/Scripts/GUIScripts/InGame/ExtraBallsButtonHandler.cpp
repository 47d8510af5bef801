/*
 * Trades a watched rewarded video for extra balls and keeps the button's look in step with whether
 * a video is loaded. A click opens the video, its answer arrives in OnRewarded, and that only
 * stores a count. OnUpdate then pays the count out through the ShootHandler, so without ticks no
 * balls are added.
 */
#include "game/Scripts/GUIScripts/InGame/ExtraBallsButtonHandler.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"
#include "game/Scripts/Settings/AdvertisementSettings.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/SoundsManager.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

namespace {
// Falls back to a built-in key and default count when the view or its settings are null, so the
// handler can be built without either.
RangedRemoteValue<int> RemoteCount(const ExtraBallsView* view) {
    const AdvertisementSettings* s = view ? view->AdsSettings() : nullptr;
    return {s ? s->RewardVideoExtraBallKey() : std::string("ads_rv_extra_balls_count"),
            s ? s->DefaultRewardVideoExtraBallCount() : AdvertisementSettings::CodeDefaultRewardVideoExtraBallCount,
            AdvertisementSettings::RewardVideoExtraBallCountRange};
}
bool RewardedLoaded() {
    const AdNetworksManager* ads = AdNetworksManager::instance();
    return ads && ads->RewardedVideoLoaded();
}
}  // namespace

// The remote count is the first member initialised, so RemoteCount takes the view parameter;
// _extraBallsView is not set yet at that point.
ExtraBallsButtonHandler::ExtraBallsButtonHandler(ExtraBallsView* view, ShootHandler* shootHandler)
    : _extraBallRewardRemoteCount(RemoteCount(view)), _extraBallsView(view), _shootHandler(shootHandler) {
    _nextAdCheckTime = Engine::Time::GameTime() + 1.0;
    const int count = _extraBallRewardRemoteCount.Value();
    _isVisible = count > 0;
    if (_extraBallsView) {
        _extraBallsView->UpdateLabel(fmt::format("+{0}", count));
        _extraBallsView->ToggleVisibility(_isVisible);
    }
}

void ExtraBallsButtonHandler::OnUpdate() {
    TryGiveRewardsSequentially();
    const double now = Engine::Time::GameTime();
    if (now > _nextAdCheckTime) {
        _nextAdCheckTime = now + CheckAdLoadedThreshold;
        UpdateButtonTransparency();
    }
}

void ExtraBallsButtonHandler::UpdateButtonTransparency() {
    if (!_isVisible) return;
    const bool transparent = !RewardedLoaded();
    // Passes on changes only, because ToggleTransparency(false) may play the pop and would
    // otherwise repeat it at each check.
    if (transparent == _isTransparent) return;
    _isTransparent = transparent;
    if (_extraBallsView) _extraBallsView->ToggleTransparency(transparent);
}

void ExtraBallsButtonHandler::HandleButtonClick() {
    if (!RewardedLoaded()) return;
    AdNetworksManager::instance()->ShowRewardedVideo(
        [this, alive = std::weak_ptr<bool>(alive_)](bool rewarded) {
            // The answer may come after this handler is destroyed, so alive is tested before this
            // is touched.
            if (!alive.expired()) OnRewarded(rewarded);
        },
        "", false, "extraBalls", nullptr);
}

void ExtraBallsButtonHandler::OnRewarded(bool rewarded) {
    if (!rewarded) return;
    if (_extraBallsView) _extraBallsView->UpdateWaitComponentImmediate();
    _remainingBallRewardsToGiveSequentially = _extraBallRewardRemoteCount.Value();
    _nextSoundTime = Engine::Time::GameTime() + 0.07;
}

void ExtraBallsButtonHandler::TryGiveRewardsSequentially() {
    if (_remainingBallRewardsToGiveSequentially < 1 || Engine::Time::GameTime() < _nextSoundTime) return;
    const int remaining = _remainingBallRewardsToGiveSequentially;
    // Rounds up so that large rewards go in larger batches: with 12 left it gives 3, then 2 and 2,
    // then five single balls. With 5 or fewer left it gives one at a time, so the count never
    // drops below zero.
    const int n = remaining > MaxSoundsPlaySequentially
                      ? (remaining + MaxSoundsPlaySequentially - 1) / MaxSoundsPlaySequentially
                      : 1;
    if (_shootHandler) _shootHandler->AddAmmo(n);
    _remainingBallRewardsToGiveSequentially -= n;
    if (auto* sounds = Scripts::SoundsManager::instance) sounds->PlayPlusOneAudio();
    _nextSoundTime = Engine::Time::GameTime() + 0.075;
}

}  // namespace Ricolith
