#include "kit/AdNetworksManager/AdNetworksManager.h"

#include <fmt/format.h>

#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"

// The ad-mediation SDK and the ad units join the facade with its start-up chain; until then
// nothing reports the SDK initialised, so `_Initialized` is never set.
bool AdNetworksManager::Initialized() { return _Initialized; }

OvKit::ConditionWaitActionQueue& AdNetworksManager::QueueOnInitialized() {
    if (!_queueOnInitializedMax)
        _queueOnInitializedMax = new OvKit::ConditionWaitActionQueue(&AdNetworksManager::GetIsInitialized);
    return *_queueOnInitializedMax;
}

void AdNetworksManager::ExecuteWhenInitialized(std::function<void()> action) {
    QueueOnInitialized().InvokeOnReady(std::move(action));
}

void AdNetworksManager::Start() {
    _Initialized = false;
    QueueOnInitialized();
}

void AdNetworksManager::OnDestroy() { _Initialized = false; }

void AdNetworksManager::ShowBanner(const std::string& unitName, const std::string& placement, bool isForced) {
    Log("Show Banner (s) " + unitName + " " + placement + " " + fmt::format("{}", Engine::Time::GameTime()));
    if (Initialized()) return;  // the banner unit shows itself once it exists
    if (isForced) {
        ExecuteWhenInitialized([unitName, placement] {
            if (auto* ads = instance()) ads->ShowBanner(unitName, placement, true);
        });
    }
}

void AdNetworksManager::HideBanner() {}

void AdNetworksManager::ShowInterstitial(const std::string& identifier, const std::string& placement) {
    _ShowInterstitial(nullptr, identifier, false, false, placement);
}

void AdNetworksManager::ShowInterstitialStandard() { _ShowInterstitial(nullptr, "", false, false, "standardInter"); }

void AdNetworksManager::_ShowInterstitial(std::function<void()> /*onAdClosed*/, const std::string& unitName,
                                          bool isForced, bool isSkipTimersCheck, const std::string& placement) {
    Log("Show Interstitial " + unitName + " " + placement);
    ++interstitialRequests_;
    lastInterstitial_ = InterstitialRequest{unitName, placement, isForced, isSkipTimersCheck};
    // Not initialised: nothing is shown and onAdClosed is not called.
}

void AdNetworksManager::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched,
                                          const std::string& /*identifier*/, bool /*isForced*/,
                                          const std::string& placement, std::function<void()> /*onShowingError*/) {
    const Engine::DateTime now = Engine::Time::UtcNow();
    if (_timeCallRewarded && now.SecondsSince(*_timeCallRewarded) < REWARDED_CALL_GAP) return;
    Log("Show RewardedVideo...");
    _timeCallRewarded = now;
    if (rewardedTestDouble_ && rewardedTestDouble_->show) {
        rewardedTestDouble_->show(placement, std::move(onRewardVideoWatched));
        return;
    }
    ShowNativeMessage(Engine::Network::IsReachable() ? MESSAGE_ADS_NOT_READY : MSG_NO_INTERNET);
    if (onRewardVideoWatched) onRewardVideoWatched(false);
}

void AdNetworksManager::ShowNativeMessage(const std::string& message) {
    auto* popups = OvKit::MobileNativePopupsController::instance();
    if (!popups) {
        Log("no native dialogs for: " + message);
        return;
    }
    popups->ShowMessage("", message, "Ok", nullptr, nullptr);
}

bool AdNetworksManager::RewardedVideoLoaded() const {
    return rewardedTestDouble_ && rewardedTestDouble_->loaded && rewardedTestDouble_->loaded();
}

// The units join with the ad-mediation SDK; until then nothing is showing or loaded.
bool AdNetworksManager::IsBannerShowing() const { return false; }
bool AdNetworksManager::IsShowingInterstitial() const { return false; }
bool AdNetworksManager::IsInterstitialLoaded() const { return false; }

void AdNetworksManager::DisableAds() {
    OvKit::PlayerPrefsManager::SetBool(adsEnabledPlayerPrefString, false);
    HideBanner();
}

void AdNetworksManager::Log(const std::string& msg) { OvKit::OvLogger::Log("ADS: " + msg); }
