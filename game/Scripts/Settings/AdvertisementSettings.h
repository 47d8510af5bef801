#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"
#include "game/Scripts/Settings/SaneRange.h"

namespace Ricolith {

// The remote key and default of the number of balls the extra-balls rewarded video gives.
class AdvertisementSettings final : public Engine::Asset {
public:
    // Balls one rewarded video may give, from the asset or remotely; 0 hides the button.
    static constexpr SaneRange<std::int32_t> RewardVideoExtraBallCountRange{0, 100};

    // After load: a count outside the range is reported and replaced by the code default.
    void OnAfterDeserialize();

    const std::string& RewardVideoExtraBallKey() const { return _rewardVideoExtraBallKey; }
    std::int32_t DefaultRewardVideoExtraBallCount() const { return _defaultRewardVideoExtraBallCount; }

    std::string _rewardVideoExtraBallKey = "ads_rv_extra_balls_count";
    static constexpr std::int32_t CodeDefaultRewardVideoExtraBallCount = 0;
    std::int32_t _defaultRewardVideoExtraBallCount = CodeDefaultRewardVideoExtraBallCount;

    ENGINE_JSON_RECORD(AdvertisementSettings, _rewardVideoExtraBallKey, _defaultRewardVideoExtraBallCount)
};

}  // namespace Ricolith
