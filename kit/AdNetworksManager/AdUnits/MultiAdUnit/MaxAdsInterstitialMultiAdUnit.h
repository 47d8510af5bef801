#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "kit/AdNetworksManager/AdUnits/AdUnit.h"
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/AdRotator.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

class Onboarding;

// The interstitial over a waterfall of ad unit ids (the settings' id list, in order): the same
// show gates as the single-id unit, except that no SDK readiness is tested before the show step;
// the rotator shows the first ready ad of the list. A show with nothing ready ends in the
// rotator's display failure, which resets and reloads the unit without running the callback. The
// callback runs when pacing refuses and when an ad of the waterfall is displayed. Main thread
// only.
class MaxAdsInterstitialMultiAdUnit final : public AdUnit<SettingInterstitial, IInterstitialAdUnit> {
public:
    static constexpr bool IS_FIX_MAXADS_EVENT = true;
    static constexpr bool IS_FIX_MAXADS_ONLY_FAILE_SHOW = false;
    // Seconds: an ad on screen at least this long stamps the pacing clock at the resume.
    static constexpr double FIX_MAXADS_EVENT_TIME_ADS = 10.0;
    // Seconds: the pause that counts as the ad's own must come this soon after the show.
    static constexpr double FIX_MAXADS_EVENT_TIME_BETWEEN_SHOW_PAUSE = 1.0;
    // Seconds of game time after a show start before the stuck check (which waits 0.3 s more).
    static constexpr float STUCK_CHECK_DELAY = 5.0f;

    MaxAdsInterstitialMultiAdUnit(SettingInterstitial& settingsToSet, AdUnitServices adServices);
    ~MaxAdsInterstitialMultiAdUnit() override;

    MaxAdsInterstitialMultiAdUnit& WithOnboarding(Onboarding* onboarding);

    void Initialize() override;
    void Load();
    void Show() override;
    void Show(std::function<void()> callback, const std::string& name, const std::string& placement, bool isForced,
              bool isNoTimerCheck) override;
    bool IsLoaded() override;
    bool IsReady(const std::string& name) override;
    bool IsAllowedByIntervals(const std::string& name);
    void OnPause(bool isPause);
    void HandlePauseEventFix(bool isPause);
    void CheckStatusUnstuck();
    void OnPauseUnstuckShowing(bool isPause);
    bool IsThisAdUnit(const std::string& adUnitId) const { return rotator && rotator->IsThisAdUnit(adUnitId); }
    void Dispose() override;

    // None before Initialize.
    AdRotator* Rotator() { return rotator.get(); }

private:
    void Subscribe(bool add);
    void ShowStep(std::function<void()> callback, const std::string& name, const std::string& placement);
    // Runs action after delay seconds of game time, unless the unit is gone by then.
    void Later(float delay, std::function<void(MaxAdsInterstitialMultiAdUnit&)> action);

    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent();
    void InterstitialFailedToDisplayEvent();
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);

    // Kept after use, as the single-id unit does.
    std::function<void()> _callback;
    std::string _lastShowedName;
    std::unique_ptr<AdRotator> rotator;
    Onboarding* _onboarding = nullptr;
    Engine::DateTime timePause = Engine::DateTime::MinValue();
    Engine::DateTime timeShow = Engine::DateTime::MinValue();
    Engine::DateTime timeFail = Engine::DateTime::MinValue();
    bool subscribed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace OvKit::AdNetworks
