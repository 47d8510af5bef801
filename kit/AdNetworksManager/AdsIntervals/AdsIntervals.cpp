/*
 * Holds the stamps that space out ads and answers how many seconds have passed since each. The
 * elapsed-time reads and the two display notices go through CheckInit, so whichever comes first
 * sets the start stamp. A display then moves only its own stamp, and IsAllowedToShow compares all
 * three with one delay.
 */
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace OvKit::AdNetworks {

void AdsIntervals::CheckInit() {
    if (!_isInitied) Initialize();
}

void AdsIntervals::Initialize() {
    // Subtracts the game time already run, so a late first call still finds the start: at 12:00:40
    // with a game time of 40 s the stamp is 12:00:00.
    _initTime = Engine::Time::UtcNow().AddSeconds(-Engine::Time::GameTime());
    // Until an interstitial is displayed, its interval counts from the start.
    _lashShowTime = _initTime;
    _isInitied = true;
}

double AdsIntervals::secondsAfterInit() {
    CheckInit();
    return Engine::Time::UtcNow().SecondsSince(_initTime);
}

double AdsIntervals::secondsAfterLastAds() {
    CheckInit();
    return Engine::Time::UtcNow().SecondsSince(_lashShowTime);
}

double AdsIntervals::secondsAfterRewarded() {
    CheckInit();
    return Engine::Time::UtcNow().SecondsSince(_lastShowRewardedTime);
}

Engine::DateTime AdsIntervals::lastTimeShow() {
    CheckInit();
    return _lashShowTime;
}

Engine::DateTime AdsIntervals::lastTimeShowRewarded() {
    CheckInit();
    return _lastShowRewardedTime;
}

void AdsIntervals::OnAdsWatch() {
    CheckInit();
    _lashShowTime = Engine::Time::UtcNow();
    AdNetworksManager::Log("Ads displayed at " + _lashShowTime.ToIsoString());
}

void AdsIntervals::OnRewardedWatch() {
    CheckInit();
    _lastShowRewardedTime = Engine::Time::UtcNow();
}

bool AdsIntervals::IsAllowedToShow(double delay) {
    return secondsAfterLastAds() >= delay && secondsAfterRewarded() >= delay && secondsAfterInit() >= delay;
}

Engine::DateTime AdsIntervals::firstLauncDate() {
    CheckInit();
    if (!Engine::PlayerPrefs::HasKey(FIRST_LAUNCH_DATE_KEY)) {
        Engine::PlayerPrefs::SetString(FIRST_LAUNCH_DATE_KEY, _initTime.ToIsoString());
        return _initTime;
    }
    // Text that does not parse gives this run's start and stays stored as it is.
    const auto stored = Engine::DateTime::ParseIso8601(Engine::PlayerPrefs::GetString(FIRST_LAUNCH_DATE_KEY));
    return stored ? *stored : _initTime;
}

double AdsIntervals::secondsAfterFirstLaunch() { return Engine::Time::UtcNow().SecondsSince(firstLauncDate()); }

}  // namespace OvKit::AdNetworks
