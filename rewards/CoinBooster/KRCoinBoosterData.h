#pragma once

namespace Kindral {

// One granted booster. Times are seconds of the engine's unscaled clock.
class KRCoinBoosterData {
public:
    // The last stretch of a booster, in seconds, during which it counts as expiring.
    static constexpr float ExpiringPeriod = 10.0f;

    KRCoinBoosterData(float startTime, float duration, float value)
        : _startTime(startTime), _duration(duration), _value(value) {}

    float Value() const { return _value; }
    float StartTime() const { return _startTime; }
    float Duration() const { return _duration; }

    bool IsExpired(float currentTime) const { return _duration <= currentTime - _startTime; }
    bool IsExpiring(float currentTime) const {
        return currentTime - _startTime >= _duration - ExpiringPeriod && !IsExpired(currentTime);
    }
    // Negative once expired.
    float TimeToExpire(float currentTime) const { return _startTime + _duration - currentTime; }

    bool operator==(const KRCoinBoosterData&) const = default;

private:
    float _startTime;
    float _duration;
    float _value;
};

}  // namespace Kindral
