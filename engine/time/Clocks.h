#pragma once

#include "engine/time/DateTime.h"

namespace Engine {

// Monotonic seconds for real-time waits; injected so that tests drive it.
class IRealClock {
public:
    virtual ~IRealClock() = default;
    virtual double Seconds() = 0;
};

// UTC and local wall time; injected so that tests fix the date.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime UtcNow() = 0;
    virtual DateTime LocalNow() = 0;
};

class SystemRealClock final : public IRealClock {
public:
    double Seconds() override;
};

class SystemWallClock final : public IWallClock {
public:
    DateTime UtcNow() override;
    DateTime LocalNow() override;
};

// A clock that moves only when told to.
class ManualRealClock final : public IRealClock {
public:
    double Seconds() override { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 0.0;
};

class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(DateTime utc, double localOffsetHours = 0.0) : utc_(utc), offsetHours_(localOffsetHours) {}
    DateTime UtcNow() override { return {utc_.ticks, DateTimeKind::Utc}; }
    DateTime LocalNow() override { return {utc_.AddHours(offsetHours_).ticks, DateTimeKind::Local}; }
    void Set(DateTime utc) { utc_ = utc; }
    void Advance(double seconds) { utc_ = utc_.AddSeconds(seconds); }
    void SetLocalOffsetHours(double hours) { offsetHours_ = hours; }

private:
    DateTime utc_;
    double offsetHours_;
};

}  // namespace Engine
