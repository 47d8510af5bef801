/*
 * Adds no fields to the shared id handling; it just gives the rewarded unit its own JSON record.
 */
#pragma once

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsSettings/AdUnitSettingBase.h"

namespace OvKit::AdNetworks {

struct SettingRewarded : AdUnitSettingBase {
    ENGINE_JSON_RECORD(SettingRewarded, identifierAndroid, identifiersAndroid, identifierIos, identifiersIos)
};

}  // namespace OvKit::AdNetworks
