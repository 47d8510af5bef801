#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsSettings/AdUnitSettingBase.h"
#include "kit/AdNetworksManager/AdsSettings/InterstitialPreset.h"

namespace OvKit::AdNetworks {

struct SettingInterstitial : AdUnitSettingBase {
    InterstitialPreset main;
    std::vector<InterstitialPreset> custom;

    // main for an empty name; else the first custom preset of exactly that name (case-sensitive);
    // else main. Valid while the settings live (the process); not across a change of custom.
    InterstitialPreset& GetPreset(const std::string& name);
    InterstitialPreset& GetPreset() { return main; }

    ENGINE_JSON_RECORD(SettingInterstitial, identifierAndroid, identifiersAndroid, identifierIos, identifiersIos, main,
                       custom)
};

}  // namespace OvKit::AdNetworks
