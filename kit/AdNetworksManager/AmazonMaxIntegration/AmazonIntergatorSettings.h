#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::AdNetworks {

// The header-bidding SDK's application and slot ids (app data of "Configs").
struct AmazonIntergatorSettings : SerializableSettings<AmazonIntergatorSettings> {
    static constexpr const char* FieldName = "amazonIntergatorSettings";
    std::string amazonAppId;
    std::string amazonBannerSlotId;
    std::string amazonInterstitialSlotId;
    std::string amazonRewardedVideoSlotId;
    // Another platform's ids; not read here.
    std::string amazonAppIdIos;
    std::string amazonBannerSlotIdIos;
    std::string amazonInterstitialSlotIdIos;
    std::string amazonRewardedVideoSlotIdIos;
    // Not read: testing is always off.
    bool isTestingEnable = false;
    ENGINE_JSON_RECORD(AmazonIntergatorSettings, amazonAppId, amazonBannerSlotId, amazonInterstitialSlotId,
                       amazonRewardedVideoSlotId, amazonAppIdIos, amazonBannerSlotIdIos, amazonInterstitialSlotIdIos,
                       amazonRewardedVideoSlotIdIos, isTestingEnable)
};

}  // namespace OvKit::AdNetworks
