#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::AdNetworks {

// An interstitial when the app returns to the foreground. Decided once, at creation, from the
// remote switch KEY (its cached value or the settings' code default): disabled for the whole run,
// or listening to the relay's pause event for the whole run. Each resume asks the facade for an
// interstitial of the settings' preset 0.3 s of game time later, unless the switch is off by then,
// a custom check refuses, or an interstitial or a rewarded video has just been on screen.
class OnResumeAds {
public:
    static constexpr const char* KEY = "app_resume_interstitial";
    // Seconds of game time from the resume to the check.
    static constexpr float TIME_AFTER_PAUSE_DELAY = 0.3f;
    // Seconds (UTC) after the last interstitial, and after the last rewarded video, beyond the delay.
    static constexpr float TIME_CHECK_AFTER_INTER = 0.5f;
    static constexpr float TIME_CHECK_AFTER_REWARDED = 3.0f;

    using BoolDelegate = std::function<bool()>;

    OnResumeAds();
    ~OnResumeAds();
    OnResumeAds(const OnResumeAds&) = delete;
    OnResumeAds& operator=(const OnResumeAds&) = delete;

    void OnApplicationPause(bool isPause);
    void CheckShow();
    // True without custom checks; else every check in the order added (stops at the first false).
    bool IsAdsAllowed();
    void AddAdsAllowChecker(BoolDelegate check);
    // Replaces the show; null restores the facade's interstitial.
    void SetCustomAction(std::function<void()> action);
    void Dispose();

    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> isAdsEnabled;
    // The preset shown; "" unless enabled at creation.
    std::string interName;
    std::string interPlacement;
    bool isCustomAction = false;
    std::function<void()> customShowAdsAction;
    bool isInited = false;

private:
    static void Log(const std::string& message);

    std::optional<std::vector<BoolDelegate>> _isAdsAllowedList;
    // Lets a pending check find out that this object is gone.
    std::shared_ptr<OnResumeAds*> self_ = std::make_shared<OnResumeAds*>(this);
};

}  // namespace OvKit::AdNetworks
