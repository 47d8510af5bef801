#pragma once

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsSettings/AdUnitSettingBase.h"
#include "platform/AdMediation/MediationTypes.h"

namespace OvKit::AdNetworks {

struct SettingsBanner : AdUnitSettingBase {
    // Show the banner as soon as the unit starts and again after each resume.
    bool isShowOnInit = true;
    // The backdrop is switched on whenever the banner unit shows the banner.
    bool isShowBannerOverlay = true;
    // With isShowBannerOverlay: the backdrop comes on when the unit starts and stays regardless
    // of the banner's visibility.
    bool isShowBannerOverlayAlways = true;
    // Where the mediation SDK puts the banner and the backdrop; stored as the ordinal.
    Platform::AdMediation::BannerPosition position = Platform::AdMediation::BannerPosition::BottomCenter;

    ENGINE_JSON_RECORD(SettingsBanner, identifierAndroid, identifiersAndroid, identifierIos, identifiersIos,
                       isShowOnInit, isShowBannerOverlay, isShowBannerOverlayAlways, position)
};

}  // namespace OvKit::AdNetworks
