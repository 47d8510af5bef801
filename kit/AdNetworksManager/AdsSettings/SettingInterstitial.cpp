/*
 * Finds a preset by linear scan and returns a reference into the settings, so edits through it
 * change them.
 */
#include "kit/AdNetworksManager/AdsSettings/SettingInterstitial.h"

namespace OvKit::AdNetworks {

InterstitialPreset& SettingInterstitial::GetPreset(const std::string& name) {
    if (name.empty()) return main;
    for (auto& preset : custom)
        if (preset.name == name) return preset;
    return main;
}

}  // namespace OvKit::AdNetworks
