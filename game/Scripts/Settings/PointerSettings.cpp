/*
 * Checks each loaded number by itself, so one bad value leaves the others alone: an angle of 120
 * goes back to 75 while a line count of 3 stays.
 */
#include "game/Scripts/Settings/PointerSettings.h"

namespace Ricolith {

void PointerSettings::OnAfterDeserialize() {
    _defaultMaxAimingAngle = InRangeOr("PointerSettings _defaultMaxAimingAngle", _defaultMaxAimingAngle, AimAngleRange,
                                       CodeDefaultMaxAimingAngle);
    // The range has no real lower limit, so -1 is kept and 20 becomes 1.
    _defaultTrajectoryLineCount = InRangeOr("PointerSettings _defaultTrajectoryLineCount", _defaultTrajectoryLineCount,
                                            TrajectoryLineCountRange, CodeDefaultTrajectoryLineCount);
    _speedIncreasePercentagePerSecond =
        InRangeOr("PointerSettings _speedIncreasePercentagePerSecond", _speedIncreasePercentagePerSecond,
                  SpeedIncreasePercentageRange, CodeDefaultSpeedIncreasePercentage);
}

}  // namespace Ricolith
