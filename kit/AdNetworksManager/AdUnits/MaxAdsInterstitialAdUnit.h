#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "kit/AdNetworksManager/AdUnits/AdUnit.h"
#include "kit/AdNetworksManager/AdUnits/LoadRetry.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

class Onboarding;

// The interstitial of one ad unit id. Show is a chain of gates, in order: the ads switch,
// onboarding, the show cap (unless forced), the ads-allowed conditions, a show in progress, the
// preset's pacing (unless timers are skipped; a refusal here runs the callback), the SDK's
// readiness, a double call within 0.01 s; then the show, at once or behind the preset's ad-break
// popup. The unit keeps one ad loaded: it reloads after every display, hide, failure and resume.
// The callback of a show runs when pacing refused it, when the SDK was no longer ready at the
// show step, or when the ad was displayed; never on hide or failure. Main thread only.
class MaxAdsInterstitialAdUnit final : public AdUnit<SettingInterstitial, IInterstitialAdUnit> {
public:
    static constexpr bool IS_FIX_MAXADS_EVENT = true;
    static constexpr bool IS_FIX_MAXADS_ONLY_FAILE_SHOW = false;
    // Seconds: an ad on screen at least this long stamps the pacing clock at the resume.
    static constexpr double FIX_MAXADS_EVENT_TIME_ADS = 10.0;
    // Seconds: the pause that counts as the ad's own must come this soon after the show.
    static constexpr double FIX_MAXADS_EVENT_TIME_BETWEEN_SHOW_PAUSE = 1.0;
    // Seconds of game time after a show start before a unit still showing is cleared.
    static constexpr float STUCK_CHECK_DELAY = 5.0f;

    // What LastRefusal names for the two gates that log nothing.
    static constexpr const char* REFUSED_ADS_OFF = "Ads switched off";
    static constexpr const char* REFUSED_POPUP_NOT_LOADED = "Not loaded for the ad-break popup";

    MaxAdsInterstitialAdUnit(SettingInterstitial& settingsToSet, AdUnitServices adServices);
    ~MaxAdsInterstitialAdUnit() override;

    MaxAdsInterstitialAdUnit& WithOnboarding(Onboarding* onboarding);

    void Initialize() override;
    void Load();
    void Show() override;
    void Show(std::function<void()> callback, const std::string& name, const std::string& placement, bool isForced,
              bool isNoTimerCheck) override;
    bool IsLoaded() override;
    bool IsReady(const std::string& name) override;
    bool IsAllowedByIntervals(const std::string& name);
    void CheckStatusUnstuck();
    void OnPauseUnstuckShowing(bool isPause);
    void OnPause(bool isPause);
    void Dispose() override;
    // The gate that refused the last Show ("Not allowed by daily cap", ...); empty when it passed
    // every gate. For diagnostics and tests.
    const std::string& LastRefusal() const { return lastRefusal_; }

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error);
    void OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const Platform::AdMediation::ErrorInfo& error,
                                          const Platform::AdMediation::AdInfo& info);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& info);

private:
    void Refuse(const char* gate);
    bool IsMine(const std::string& adUnitId) const { return adUnitId.find(Identifier()) != std::string::npos; }
    void Subscribe(bool add);
    void ShowStep(std::function<void()> callback, const std::string& name, const std::string& placement);
    // Runs action after delay seconds of game time, unless the unit is gone by then.
    void Later(float delay, std::function<void(MaxAdsInterstitialAdUnit&)> action);

    std::function<void()> _callback;
    std::string _lastShowedName;
    Onboarding* _onboarding = nullptr;
    Engine::DateTime timePause = Engine::DateTime::MinValue();
    Engine::DateTime timeShow = Engine::DateTime::MinValue();
    Engine::DateTime timeFail = Engine::DateTime::MinValue();
    bool subscribed_ = false;
    LoadRetry loadRetry_;
    std::string lastRefusal_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace OvKit::AdNetworks
