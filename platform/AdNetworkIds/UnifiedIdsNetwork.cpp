/*
 * Merges the handed ids into a process-wide map, recording each entry in IdentifierRecord first,
 * and keeps the log level as text. Entries with an empty id are recorded too, and then erase their
 * source. Reset restores the empty map and the Info level but leaves the record alone.
 */
#include "platform/AdNetworkIds/UnifiedIdsNetwork.h"

#include "engine/log/Log.h"
#include "platform/AdNetworkIds/IdentifierRecord.h"

namespace Platform::AdNetworkIds {
namespace {

std::map<std::string, std::string>& Ids() {
    static std::map<std::string, std::string> ids;
    return ids;
}

std::string& Level() {
    static std::string level = "Info";
    return level;
}

}  // namespace

void UnifiedIdsNetwork::SetPublisherProvidedUnifiedIds(const std::map<std::string, std::string>& ids) {
    for (const auto& [source, id] : ids) {
        IdentifierRecord::Add({SDK, "SetPublisherProvidedUnifiedIds", source, id});
        if (id.empty()) Ids().erase(source);
        else Ids()[source] = id;
    }
}

const std::map<std::string, std::string>& UnifiedIdsNetwork::PublisherProvidedUnifiedIds() { return Ids(); }

void UnifiedIdsNetwork::SetLogLevel(const std::string& levelName) {
    // The match is exact and case-sensitive: "debug" is refused with a warning, and the level set
    // before stays in force.
    if (levelName != "Error" && levelName != "Warning" && levelName != "Info" && levelName != "Debug") {
        Engine::Log::Warning("[AdNetworkIds] {}: unknown log level '{}' ignored", SDK, levelName);
        return;
    }
    Level() = levelName;
}

const std::string& UnifiedIdsNetwork::LogLevel() { return Level(); }

void UnifiedIdsNetwork::Reset() {
    Ids().clear();
    Level() = "Info";
}

}  // namespace Platform::AdNetworkIds
