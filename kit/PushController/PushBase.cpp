/*
 * Supplies a platform's push code with texts, delays and night hours, and computes when a reminder
 * should fire. Initialize must run first, because the getters dereference the remote values it
 * creates. The first-delivered flag is kept in the preferences and selects the delay that the fire
 * times start from. The night helpers are pure functions, so the caller reads the hours once and
 * adds up the shifts itself.
 */
#include "kit/PushController/PushBase.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Logger/OvLoggerSettings.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/PushController/PushControllerSettings.h"

namespace OvKit {

using MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue;

void PushBase::Initialize() {
    // An empty textTitle falls back to the product name, so the default title follows the
    // application.
    const std::string defaultTitle = textTitle.empty() ? Engine::Application::ProductName() : textTitle;
    _remoteTitle = std::make_unique<FirebaseRemoteCachedValue<std::string>>("notification_title", defaultTitle);
    _remoteText = std::make_unique<FirebaseRemoteCachedValue<std::string>>("notification_text", textText);
    _remoteNightFrom = std::make_unique<FirebaseRemoteCachedValue<int>>("notification_night_from", nightFrom);
    _remoteNightTo = std::make_unique<FirebaseRemoteCachedValue<int>>("notification_night_to", nightTo);
    _remoteTTSFirst = std::make_unique<FirebaseRemoteCachedValue<int>>("notification_timeshow_first", timeToShowFirst);
    _remoteTTS = std::make_unique<FirebaseRemoteCachedValue<int>>("notification_timeshow", timeToShow);
}

std::string PushBase::Title() { return _remoteTitle->Value(); }
std::string PushBase::Text() { return _remoteText->Value(); }
int PushBase::NightFrom() { return NightHour(*_remoteNightFrom, nightFrom); }
int PushBase::NightTo() { return NightHour(*_remoteNightTo, nightTo); }
int PushBase::TimeToShowFirst() { return _remoteTTSFirst->Value(); }
int PushBase::TimeToShow() { return _remoteTTS->Value(); }

// Guards the night arithmetic, which expects hours of the day: a remote 24 or -1 is replaced by
// the code default.
int PushBase::NightHour(FirebaseRemoteCachedValue<int>& remote, int fallback) {
    const int hour = remote.Value();
    if (hour >= 0 && hour <= 23) return hour;
    Engine::Log::Warning("Push: remote '{}' is {}, not an hour of the day; {} is used", remote.Key(), hour, fallback);
    return fallback;
}

// The id is part of the key, so objects with different ids keep separate state; id 0 gives "p0_d".
std::string PushBase::FirstDeliveredKey() const { return fmt::format("p{}_d", id); }
std::string PushBase::TimeSchedulledKey() const { return fmt::format("p{}_stime", id); }

bool PushBase::IsFirstDelivered() const { return PlayerPrefsManager::GetInt(FirstDeliveredKey(), 0) == 1; }

void PushBase::SetIsFirstDelivered(bool delivered) {
    PlayerPrefsManager::SetInt(FirstDeliveredKey(), delivered ? 1 : 0);
    PlayerPrefsManager::Save();
}

Engine::DateTime PushBase::TimeSchedulled() const {
    return PlayerPrefsManager::GetDateTime(TimeSchedulledKey(), Engine::Time::LocalNow());
}

void PushBase::SetTimeSchedulled(Engine::DateTime time) {
    PlayerPrefsManager::SetDateTime(TimeSchedulledKey(), time);
    PlayerPrefsManager::Save();
}

// Both delays must pass the limit; with only one at 9999 the reminders stay on.
bool PushBase::IsDisabled() { return TimeToShow() > 9998 && TimeToShowFirst() > 9998; }

Engine::DateTime PushBase::GetTimeForId(int i, double offset) {
    // In wide arithmetic: remote delays may be any int.
    const double base = IsFirstDelivered() ? TimeToShow() : TimeToShowFirst();
    // With the defaults 5 and 48 and no offset, reminders 0, 1 and 2 fall 5, 53 and 101 hours from
    // now. Once the first is marked delivered, they fall at 48, 96 and 144.
    const double amount = offset + base + static_cast<double>(i) * TimeToShow();
    // Seconds need both settings on; either one alone leaves the delays in hours.
    const bool inSeconds = PushControllerSettings::i().isTestingMode && OvLoggerSettings::i().isLog;
    const Engine::DateTime now = Engine::Time::LocalNow();
    return inSeconds ? now.AddSeconds(amount) : now.AddHours(amount);
}

bool PushBase::IsNightHour(int hour, int from, int to) {
    // A night across midnight (22 to 12) and one within a day (1 to 6) both run from `from` up to
    // `to`; equal hours make no night.
    if (from > to) return hour >= from || hour < to;
    // With from equal to to, no hour can satisfy both tests, so the night is empty.
    return hour >= from && hour < to;
}

int PushBase::HoursToNightEnd(int hour, int from, int to) {
    if (!IsNightHour(hour, from, to)) return 0;
    // Wide: the hours may be any int.
    const long long ahead = (static_cast<long long>(to) - hour) % 24;
    // The remainder is negative when the end lies past midnight, hence the added 24. For hour 23
    // and a night from 22 to 12: 12 - 23 is -11, and adding 24 gives 13 hours.
    return static_cast<int>((ahead + 24) % 24);
}

void PushBase::Log(const std::string& msg) const {
    if (PushControllerSettings::i().isLog) OvLogger::Log("Push: " + msg, false, false);
}

}  // namespace OvKit
