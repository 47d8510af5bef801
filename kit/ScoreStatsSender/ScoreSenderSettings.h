#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::ScoreSender {

// Settings of the score sender (member "scoreSenderSettings" of the kit's "Configs").
struct ScoreSenderSettings : OvKit::SerializableSettings<ScoreSenderSettings> {
    static constexpr const char* FieldName = "scoreSenderSettings";
    // Seconds of UTC wall-clock time over which the cooldown family sums its values.
    float _cooldown = 10.0f;
    // The cooldown family drops values that arrive within the cooldown instead of summing them.
    bool _isIgnoreOnCooldown = false;
    // Default of the remote "score_submit_throttle_time": minimum seconds of UTC wall-clock time
    // between two reports handed to the transport.
    float throttleTime = 1.0f;
    ENGINE_JSON_RECORD(ScoreSenderSettings, _cooldown, _isIgnoreOnCooldown, throttleTime)
};

}  // namespace OvKit::ScoreSender
