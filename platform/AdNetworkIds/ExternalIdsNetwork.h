#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform::AdNetworkIds {

// The ad network whose SDK takes external user ids as (source, id) entries, and an extended user
// id per source. Each call sets the sources it names and keeps the others; an empty id clears its
// source. Recording stand-in. Main thread only.
class ExternalIdsNetwork {
public:
    static constexpr const char* SDK = "external-ids-network";
    enum class LogLevel { None, Error, Warning, Info, Debug };

    static void SetExternalUserIds(const std::vector<std::pair<std::string, std::string>>& ids);
    static const std::map<std::string, std::string>& ExternalUserIds();
    static void SetExtendedUserId(const std::string& source, const std::string& id);
    static const std::map<std::string, std::string>& ExtendedUserIds();
    static void SetLogLevel(LogLevel level);
    static LogLevel GetLogLevel();
    static void Reset();
};

}  // namespace Platform::AdNetworkIds
