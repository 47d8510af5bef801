#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/Analytics/Backends/AnalyticsBackendBase.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace MorvaneSDK::Analytics {

struct MorvaneEventTrackerTestAccess;

// The system's analytics facade: each operation goes, in list order, to every back-end the
// tracker holds. The list is empty until Init; an event sent before then reaches nobody and is
// not kept. Main thread only; the tracker lives until the process ends.
class MorvaneEventTracker {
public:
    // The one tracker, made by the first call.
    static MorvaneEventTracker& Instance();

    // Creates and starts the back-ends and marks the tracker initialised. Not guarded against a
    // second call.
    static void Init();
    static void CustomEvent(const std::string& eventName);
    // Every back-end's progression start with (stepName, "", "").
    static void CustomProgressionStart(const std::string& stepName);
    static void CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                          const std::string& progression03);

    bool IsInitialized() const { return initialized; }
    std::size_t BackendCount() const { return backends.size(); }

private:
    friend struct MorvaneEventTrackerTestAccess;
    MorvaneEventTracker();

    void _Init();
    void _CustomEvent(const std::string& eventName);
    void _CustomProgressionStart(const std::string& stepName);
    void _CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                    const std::string& progression03);

    static MorvaneEventTracker* _instance;
    std::vector<std::unique_ptr<AnalyticsBackendBase>> backends;
    RemoteConfig::FirebaseRemoteCachedValue<bool> isGameAnalyticsEnabled{"game_analytics_enabled", false};
    RemoteConfig::FirebaseRemoteCachedValue<bool> isAmplitudeEnabled{"amplitude_enabled", false};
    bool initialized = false;
};

}  // namespace MorvaneSDK::Analytics
