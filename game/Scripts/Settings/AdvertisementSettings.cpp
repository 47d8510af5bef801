/*
 * Checks the loaded ball count, so that a stored 150 becomes the code default 0, which hides the
 * button.
 */
#include "game/Scripts/Settings/AdvertisementSettings.h"

namespace Ricolith {

void AdvertisementSettings::OnAfterDeserialize() {
    _defaultRewardVideoExtraBallCount =
        InRangeOr("AdvertisementSettings _defaultRewardVideoExtraBallCount", _defaultRewardVideoExtraBallCount,
                  RewardVideoExtraBallCountRange, CodeDefaultRewardVideoExtraBallCount);
}

}  // namespace Ricolith
