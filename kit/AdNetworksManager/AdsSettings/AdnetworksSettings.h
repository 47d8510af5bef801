#pragma once

#include <string>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsSettings/SettingInterstitial.h"
#include "kit/AdNetworksManager/AdsSettings/SettingRewarded.h"
#include "kit/AdNetworksManager/AdsSettings/SettingsBanner.h"
#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::AdNetworks {

// The three unit settings. (Not to be confused with AdnetworksSettings below, which holds them.)
struct AdNetworksSettings {
    SettingsBanner banner;
    SettingInterstitial interstitial;
    SettingRewarded rewarded;

    ENGINE_JSON_RECORD(AdNetworksSettings, banner, interstitial, rewarded)
};

// The ad layer's settings object from "Configs": ad unit ids, banner placement, interstitial
// presets and switches. One for the process; the remote ad unit ids change it in place at start.
struct AdnetworksSettings : SerializableSettings<AdnetworksSettings> {
    static constexpr const char* FieldName = "adnetworksSettings";

    // Not read by any code.
    std::string googleAppId;
    std::string googleAppIdiOS;
    std::string maxSdkKey;
    AdNetworksSettings settings;
    // Send the ad-revenue analytics event.
    bool isSendImpressionEvent = true;
    // The ads facade makes the onboarding (ad-free first launch, "ad_configuration").
    bool IsOnboardingEnabled = false;
    // Code default of the remote switch of the on-resume interstitial.
    bool IsShowInterOnResume = false;
    // The interstitial preset shown on resume.
    std::string OnResumeInterName;
    // The public storage host of the fallback ad unit id file: https, or http on loopback.
    std::string fallbackAdUnitIdsHost = "https://storage.vestrel.example";

    ENGINE_JSON_RECORD(AdnetworksSettings, googleAppId, googleAppIdiOS, maxSdkKey, settings, isSendImpressionEvent,
                       IsOnboardingEnabled, IsShowInterOnResume, OnResumeInterName, fallbackAdUnitIdsHost)
};

}  // namespace OvKit::AdNetworks
