#pragma once

#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {

// The platform-neutral reminder schedule: texts and timings from remote configuration with code
// defaults, the first-delivered flag, and the fire time of each reminder.
class PushBase {
public:
    static constexpr const char* CHANNEL_ID = "OvPushNotificationsController";
    static constexpr int SCHEDULLE_COUNT = 20;

    virtual ~PushBase() = default;

    void Initialize();
    int Id(int cntr) const { return cntr + id * 1000; }
    std::string Title();
    std::string Text();
    // Hours 0-23: the night runs from NightFrom up to (not including) NightTo. A remote value
    // that is no hour of the day is logged and the code default is used.
    int NightFrom();
    int NightTo();
    // Hours.
    int TimeToShowFirst();
    int TimeToShow();
    bool IsFirstDelivered() const;
    void SetIsFirstDelivered(bool delivered);
    // When nothing is stored: the current local time.
    Engine::DateTime TimeSchedulled() const;
    void SetTimeSchedulled(Engine::DateTime time);
    // 9999 hours or more for both delays turns reminders off.
    bool IsDisabled();
    // The fire time of reminder i (0-19) with the night shift accumulated so far, in hours.
    Engine::DateTime GetTimeForId(int i, double offset);
    // Whether the hour lies in the night, and the hours to its end (0 by day).
    static bool IsNightHour(int hour, int nightFrom, int nightTo);
    static int HoursToNightEnd(int hour, int nightFrom, int nightTo);
    void Log(const std::string& msg) const;

    int id = 0;
    std::string textTitle;
    std::string textText = "Don't miss your bonus!";
    int nightFrom = 22;
    int nightTo = 12;
    int timeToShowFirst = 5;
    int timeToShow = 48;

protected:
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> _remoteTitle;
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> _remoteText;
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _remoteNightFrom;
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _remoteNightTo;
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _remoteTTSFirst;
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _remoteTTS;

private:
    static int NightHour(MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>& remote, int fallback);
    std::string FirstDeliveredKey() const;
    std::string TimeSchedulledKey() const;
};

}  // namespace OvKit
