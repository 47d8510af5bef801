#pragma once

#include "kit/ConfigManager/SerializableSettings.h"
#include "sdk/RemoteConfig/ValueRemoteGettable.h"

namespace OvKit::AdNetworks {

// Timings of the ad-break popup: the kit's global copy, and the copy an interstitial preset may
// carry of its own.
struct LoadingScreenPopupSettings : SerializableSettings<LoadingScreenPopupSettings> {
    static constexpr const char* FieldName = "adsLoadingScreenSettings";

    // Seconds of real time the countdown lasts in all.
    MorvaneSDK::RemoteConfig::ValueRemoteGettable<float> timeToShow{3.0f, false, ""};
    // The first number shown; the count runs down to 0.
    MorvaneSDK::RemoteConfig::ValueRemoteGettable<int> startingCount{2, false, ""};
    // Stop the game clock while the popup is up (read from the global copy only).
    bool isTimeStop = false;

    ENGINE_JSON_RECORD(LoadingScreenPopupSettings, timeToShow, startingCount, isTimeStop)
};

}  // namespace OvKit::AdNetworks
