#pragma once

#include <map>
#include <string>

namespace Platform::AdNetworkIds {

// The ad network whose SDK takes publisher-provided unified ids as a map from source name to id.
// Each call sets the sources it names and keeps the others; an empty id clears its source.
// Recording stand-in. Main thread only.
class UnifiedIdsNetwork {
public:
    static constexpr const char* SDK = "unified-ids-network";

    static void SetPublisherProvidedUnifiedIds(const std::map<std::string, std::string>& ids);
    static const std::map<std::string, std::string>& PublisherProvidedUnifiedIds();
    // "Error", "Warning", "Info" or "Debug"; any other name is ignored with a warning.
    static void SetLogLevel(const std::string& levelName);
    static const std::string& LogLevel();
    static void Reset();
};

}  // namespace Platform::AdNetworkIds
