#pragma once

#include <optional>
#include <string>

#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {
struct KitStateAccess;
}

namespace OvKit::AdNetworks {

// A persistent counter of one event kind ("show", "click", "rew") of one ad unit id, kept four
// ways under "c__" + id + "_" + name: a total, a daily count reset once a day at the remote hour
// "adShowCounterResetHour" (local clock), a short-time count reset when the user was away for at
// least "adShowTimeReset" minutes, and a count of this run (memory only). The show caps test the
// short-time count. Writes reach the preference store at once and are not flushed: the next flush
// (a daily reset, the session end at every pause) takes them along. Main thread only.
class AdsCounter {
    friend struct OvKit::KitStateAccess;

public:
    // One int under its raw key (no prefix), read once and then held.
    class CounterSaveable {
    public:
        explicit CounterSaveable(std::string key);
        int Value();
        // Holds and writes the value.
        void SetValue(int value);
        void Add(int toAdd);
        void Load();

    private:
        std::string _key;
        bool _isCached = false;
        int _counter = 0;
    };

    // Reads the three saved counts, runs the reset checks and listens to the relay's pause event.
    AdsCounter(const std::string& id, const std::string& name);
    // Stops listening (the relay would otherwise call a dead counter).
    ~AdsCounter();
    AdsCounter(const AdsCounter&) = delete;
    AdsCounter& operator=(const AdsCounter&) = delete;

    void Add();
    int ValueCounterForRestrictions() { return ValueShortTime.Value(); }
    void CheckReset();
    void OnPause(bool pause);
    void Dispose();

    // The daily rule: a reset is due when the day differs and the hour has reached the reset hour.
    static bool CheckResetCounters(int daySet, int dayNow, int hourReset, int hourNow);
    // "adShowCounterResetHour" made a valid hour: below 0 gives 0, above 23 the value modulo 24.
    static int ResetHourOf(int remoteHour);

    const std::string key;
    const std::string keyDaylyCounterLastResetDay;

    // In memory only; 0 at creation.
    int ValueSession = 0;
    CounterSaveable ValueTotal;
    CounterSaveable ValueDaily;
    CounterSaveable ValueShortTime;

private:
    void CheckAndResetByDaily();
    void CheckAndResetBySessionTime();
    static void Log(const std::string& message);

    bool subscribed_ = false;

    // Made by the first counter's reset check, kept for the process.
    static inline std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _resetTimeHourOfDay;
    static inline std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> _resetOnMinutesBetweenSessions;
};

}  // namespace OvKit::AdNetworks
