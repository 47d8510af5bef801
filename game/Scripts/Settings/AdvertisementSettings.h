#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"

namespace Ricolith {

// The remote key and default of the number of balls the extra-balls rewarded video gives.
class AdvertisementSettings final : public Engine::Asset {
public:
    const std::string& RewardVideoExtraBallKey() const { return _rewardVideoExtraBallKey; }
    std::int32_t DefaultRewardVideoExtraBallCount() const { return _defaultRewardVideoExtraBallCount; }

    std::string _rewardVideoExtraBallKey = "ads_rv_extra_balls_count";
    std::int32_t _defaultRewardVideoExtraBallCount = 0;

    ENGINE_JSON_RECORD(AdvertisementSettings, _rewardVideoExtraBallKey, _defaultRewardVideoExtraBallCount)
};

}  // namespace Ricolith
