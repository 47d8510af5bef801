#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"

namespace Ricolith {

// Aim limit, trajectory reflections and ball-speed growth.
class PointerSettings final : public Engine::Asset {
public:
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

    bool _forceUseLocalMaxAimingAngle = false;
    std::string _remoteMaxAimAngleKey = "max_aim_angle";
    float _defaultMaxAimingAngle = 75.0f;
    bool _forceUseLocalTrajectoryLineCount = false;
    std::string _remoteTrajectoryLineCountKey = "trajectory_line_count";
    std::int32_t _defaultTrajectoryLineCount = 1;
    bool _useExponentialBallSpeed = true;
    // Percent per second.
    float _speedIncreasePercentagePerSecond = 35.0f;

    ENGINE_JSON_RECORD(PointerSettings, _forceUseLocalMaxAimingAngle, _remoteMaxAimAngleKey, _defaultMaxAimingAngle,
                       _forceUseLocalTrajectoryLineCount, _remoteTrajectoryLineCountKey, _defaultTrajectoryLineCount,
                       _useExponentialBallSpeed, _speedIncreasePercentagePerSecond)
};

}  // namespace Ricolith
