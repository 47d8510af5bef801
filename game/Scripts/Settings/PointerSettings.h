#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"
#include "game/Scripts/Settings/SaneRange.h"

namespace Ricolith {

// Aim limit, trajectory reflections and ball-speed growth.
class PointerSettings final : public Engine::Asset {
public:
    // What the game can work with, for the asset's values and the remote ones; outside, the
    // code default.
    static constexpr SaneRange<float> AimAngleRange{1.0f, 89.0f};
    // Preview segments; 0 or less shows none.
    static constexpr SaneRange<std::int32_t> TrajectoryLineCountRange{std::numeric_limits<std::int32_t>::min(), 16};
    static constexpr SaneRange<float> SpeedIncreasePercentageRange{0.0f, 1000.0f};

    // After load: every value outside its range is reported and replaced by the code default.
    void OnAfterDeserialize();

    // Authoring overrides apply only inside an authoring tool, which this build never is.
    bool ForceUseLocalMaxAimingAngle() const { return false; }
    bool ForceUseLocalTrajectoryLineCount() const { return false; }
    const std::string& RemoteMaxAimAngleKey() const { return _remoteMaxAimAngleKey; }
    // Degrees.
    float DefaultMaxAimingAngle() const { return _defaultMaxAimingAngle; }
    const std::string& RemoteTrajectoryLineCountKey() const { return _remoteTrajectoryLineCountKey; }
    std::int32_t DefaultTrajectoryLineCount() const { return _defaultTrajectoryLineCount; }
    bool UseExponentialBallSpeed() const { return _useExponentialBallSpeed; }
    // A fraction per second of flight: the stored percentage / 100.
    float SpeedIncreasePercentagePerSecond() const { return _speedIncreasePercentagePerSecond / 100.0f; }

    static constexpr float CodeDefaultMaxAimingAngle = 75.0f;
    static constexpr std::int32_t CodeDefaultTrajectoryLineCount = 1;
    static constexpr float CodeDefaultSpeedIncreasePercentage = 35.0f;

    bool _forceUseLocalMaxAimingAngle = false;
    std::string _remoteMaxAimAngleKey = "max_aim_angle";
    float _defaultMaxAimingAngle = CodeDefaultMaxAimingAngle;
    bool _forceUseLocalTrajectoryLineCount = false;
    std::string _remoteTrajectoryLineCountKey = "trajectory_line_count";
    std::int32_t _defaultTrajectoryLineCount = CodeDefaultTrajectoryLineCount;
    bool _useExponentialBallSpeed = true;
    // Percent per second.
    float _speedIncreasePercentagePerSecond = CodeDefaultSpeedIncreasePercentage;

    ENGINE_JSON_RECORD(PointerSettings, _forceUseLocalMaxAimingAngle, _remoteMaxAimAngleKey, _defaultMaxAimingAngle,
                       _forceUseLocalTrajectoryLineCount, _remoteTrajectoryLineCountKey, _defaultTrajectoryLineCount,
                       _useExponentialBallSpeed, _speedIncreasePercentagePerSecond)
};

}  // namespace Ricolith
