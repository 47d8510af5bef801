#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace MorvaneSDK::RemoteConfig {

// What cached remote values read of the remote-configuration service; the service installs
// itself with RemoteConfigSource::Install. Main thread only.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;

    // This run's first successful fetch has been activated; never goes back to false.
    virtual bool IsRemoteConfigUpdated() const = 0;
    // Moves with every activated fetch and real-time update; compared by tick count only.
    virtual Engine::DateTime RemoteConfigFetchTime() const = 0;
    // A read of the key gives the caller's default.
    virtual bool IsDefaultValue(const std::string& key) const = 0;

    // The typed reads: the default while the key has only its default value; numbers that do not
    // parse read as 0.
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace MorvaneSDK::RemoteConfig
