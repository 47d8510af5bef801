/*
 * Turns a return to the foreground into a delayed request for an interstitial. The constructor
 * subscribes to the pause event only when the switch is on; each resume then schedules CheckShow,
 * which goes through its refusals in order and ends in either the custom action or the facade.
 * isInited records the subscription, so Dispose can be called repeatedly and again from the
 * destructor.
 */
#include "kit/AdNetworksManager/AdsIntervals/OnResumeAds.h"

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"

namespace OvKit::AdNetworks {

namespace {
// Add and Remove both build their delegate here, so the removal names the same method and object
// as the subscription.
Engine::Delegate<void(bool)> PauseDelegate(OnResumeAds* ads) {
    return Engine::Delegate<void(bool)>::Bind<&OnResumeAds::OnApplicationPause>(ads);
}
}  // namespace

OnResumeAds::OnResumeAds() : isAdsEnabled(KEY, AdnetworksSettings::i().IsShowInterOnResume) {
    if (!isAdsEnabled.Value()) {
        Log("OnResume ads is DISABLED");
        return;
    }
    interName = AdnetworksSettings::i().OnResumeInterName;
    MonoBehaviourEvents::OnApplicationPauseEvent().Add(PauseDelegate(this));
    isInited = true;
    Log("Initialized");
}

OnResumeAds::~OnResumeAds() { Dispose(); }

void OnResumeAds::Dispose() {
    if (!isInited) return;
    MonoBehaviourEvents::OnApplicationPauseEvent().Remove(PauseDelegate(this));
    isInited = false;
}

void OnResumeAds::OnApplicationPause(bool isPause) {
    if (isPause) return;
    // The delayed call may outlive this object. A captured this would then dangle, while the weak
    // pointer expires together with self_.
    std::weak_ptr<OnResumeAds*> weak = self_;
    Coroutines::ActionDelayed(
        [weak] {
            if (auto self = weak.lock()) (*self)->CheckShow();
        },
        TIME_AFTER_PAUSE_DELAY);
}

void OnResumeAds::CheckShow() {
    if (!isAdsEnabled.Value()) return;
    if (!IsAdsAllowed()) {
        Log("Can't show: Not allowed by custom condition. ");
        return;
    }
    // The limit is 0.3 + 0.5 = 0.8 s: an interstitial displayed 0.6 s ago refuses, one displayed
    // 0.9 s ago does not. The last-display stamp begins at the app's start, so a check within that
    // time of the start is refused too.
    if (AdsIntervals::secondsAfterLastAds() < TIME_AFTER_PAUSE_DELAY + TIME_CHECK_AFTER_INTER) {
        Log("Can't show: Just after inter. ");
        return;
    }
    if (AdsIntervals::secondsAfterRewarded() < TIME_AFTER_PAUSE_DELAY + TIME_CHECK_AFTER_REWARDED) {
        Log("Can't show: Just after rewarded. ");
        return;
    }
    if (isCustomAction && customShowAdsAction) {
        Log("Trigger try show ads (custom)");
        customShowAdsAction();
        return;
    }
    Log("Trigger try show ads");
    if (auto* ads = AdNetworksManager::instance()) ads->ShowInterstitial(interName, "");
}

bool OnResumeAds::IsAdsAllowed() {
    if (!_isAdsAllowedList) return true;
    for (const auto& check : *_isAdsAllowedList)
        if (!check()) return false;
    return true;
}

void OnResumeAds::AddAdsAllowChecker(BoolDelegate check) {
    Log("Add custom check");
    if (!_isAdsAllowedList) _isAdsAllowedList.emplace();
    _isAdsAllowedList->push_back(std::move(check));
}

void OnResumeAds::SetCustomAction(std::function<void()> action) {
    // Has to be read before the move in the next statement, after which action no longer tells
    // whether it was set.
    isCustomAction = static_cast<bool>(action);
    customShowAdsAction = std::move(action);
    Log(std::string("Custom show action is ") + (isCustomAction ? "Set" : "Removed"));
}

void OnResumeAds::Log(const std::string& message) { OvLogger::Log("OnResumeAds: " + message); }

}  // namespace OvKit::AdNetworks
