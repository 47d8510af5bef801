/*
 * Counts shown ads in four ways: for the session in memory, and in total, per day and over a short
 * time in player preferences. Add raises all four together. CheckReset applies one test to the
 * daily count and another to the short-time count; it runs at construction and whenever the
 * application pauses, so the counts are not tested between those moments.
 */
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"

namespace OvKit::AdNetworks {

namespace {
constexpr const char* kRemoteResetHour = "adShowCounterResetHour";
constexpr const char* kRemoteResetMinutes = "adShowTimeReset";
constexpr int kResetHourDefault = -1;
constexpr int kResetMinutesDefault = 3;

Engine::Delegate<void(bool)> PauseDelegate(AdsCounter* counter) {
    return Engine::Delegate<void(bool)>::Bind<&AdsCounter::OnPause>(counter);
}
}  // namespace

AdsCounter::CounterSaveable::CounterSaveable(std::string key) : _key(std::move(key)) { Load(); }

int AdsCounter::CounterSaveable::Value() {
    Load();
    return _counter;
}

void AdsCounter::CounterSaveable::SetValue(int value) {
    _counter = value;
    // Marks the value as loaded, so that a later Load does not replace it with a read from the
    // preferences.
    _isCached = true;
    Engine::PlayerPrefs::SetInt(_key, _counter);
}

void AdsCounter::CounterSaveable::Add(int toAdd) { SetValue(Value() + toAdd); }

void AdsCounter::CounterSaveable::Load() {
    if (_isCached) return;
    _counter = Engine::PlayerPrefs::GetInt(_key, 0);
    _isCached = true;
}

// The other initialisers read key, so it must stay declared before them. An id "a" and a name "b"
// give "c__a_b" for the total, "c__a_b_d" for the day and "c__a_b_st" for the short time.
AdsCounter::AdsCounter(const std::string& id, const std::string& name)
    : key("c__" + id + "_" + name),
      keyDaylyCounterLastResetDay(key + "d_id"),
      ValueTotal(key),
      ValueDaily(key + "_d"),
      ValueShortTime(key + "_st") {
    CheckReset();
    MonoBehaviourEvents::OnApplicationPauseEvent().Add(PauseDelegate(this));
    subscribed_ = true;
}

AdsCounter::~AdsCounter() { Dispose(); }

void AdsCounter::Dispose() {
    if (!subscribed_) return;
    // The delegate holds a plain pointer to this counter, so it has to be removed before the
    // counter is destroyed.
    MonoBehaviourEvents::OnApplicationPauseEvent().Remove(PauseDelegate(this));
    subscribed_ = false;
}

void AdsCounter::Add() {
    ++ValueSession;
    ValueTotal.Add(1);
    ValueDaily.Add(1);
    ValueShortTime.Add(1);
}

void AdsCounter::CheckReset() {
    // Both remote values are created on the first check and kept. The two checks below dereference
    // them without a test, so they must run after these lines.
    if (!_resetTimeHourOfDay) _resetTimeHourOfDay.emplace(kRemoteResetHour, kResetHourDefault);
    if (!_resetOnMinutesBetweenSessions) _resetOnMinutesBetweenSessions.emplace(kRemoteResetMinutes, kResetMinutesDefault);
    CheckAndResetByDaily();
    CheckAndResetBySessionTime();
}

void AdsCounter::OnPause(bool pause) {
    if (pause) CheckReset();
}

// Brings any number into the hours 0 to 23: the default -1 becomes 0, 23 stays 23, and 25 becomes
// 1.
int AdsCounter::ResetHourOf(int remoteHour) {
    if (remoteHour < 0) return 0;
    if (remoteHour > 23) return remoteHour % 24;
    return remoteHour;
}

bool AdsCounter::CheckResetCounters(int daySet, int dayNow, int hourReset, int hourNow) {
    // Days are compared for difference, not for order, so the step from day 365 to day 1 counts as
    // a new day. With a reset hour of 5, day 100 stored and day 101 now, hour 4 gives false and
    // hour 5 gives true.
    return daySet != dayNow && hourNow >= hourReset;
}

void AdsCounter::CheckAndResetByDaily() {
    const Engine::DateTime now = Engine::Time::LocalNow();
    const int dayNow = now.DayOfYear();
    const int daySet = PlayerPrefsManagerCached::GetInt(keyDaylyCounterLastResetDay, dayNow);
    const int hourReset = ResetHourOf(_resetTimeHourOfDay->Value());
    if (!CheckResetCounters(daySet, dayNow, hourReset, now.Hour())) return;
    Log("Reset daily ads counters!");
    ValueDaily.SetValue(0);
    // Storing today's number makes further checks on the same day return early, so ads counted
    // after the reset are kept.
    PlayerPrefsManagerCached::SetInt(keyDaylyCounterLastResetDay, dayNow);
    PlayerPrefsManager::Save();
}

void AdsCounter::CheckAndResetBySessionTime() {
    const int limit = _resetOnMinutesBetweenSessions->Value();
    const double seconds = AdsUtils::SecondsSinceLastSessionEnd();
    // Rounds to the nearest whole minute, with halves going to the even number in the default
    // rounding mode. Against a limit of 3, 150 s is 2.5, rounds to 2 and keeps the count, while
    // 151 s rounds to 3 and resets it.
    const double minutes = std::nearbyint(seconds / 60.0);
    const bool isReset = minutes >= limit;
    Log(fmt::format("Check short time counter {0} reset: minForReset:{1} minNow:{2} isReset:{3}", key, limit, minutes,
                    isReset ? "True" : "False"));
    if (!isReset) return;
    Log("RESET short time counter");
    ValueShortTime.SetValue(0);
}

void AdsCounter::Log(const std::string& message) { OvLogger::Log("AdCounter: " + message); }

}  // namespace OvKit::AdNetworks
