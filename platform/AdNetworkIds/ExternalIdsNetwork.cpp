/*
 * Keeps two separate maps from source to id, one for external ids and one for extended ids, and
 * logs every hand-over in IdentifierRecord before changing a map. Both setters go through Put, so
 * they share one rule for clearing. Reset empties the maps and restores the Info level, but the
 * recorded calls stay.
 */
#include "platform/AdNetworkIds/ExternalIdsNetwork.h"

#include "platform/AdNetworkIds/IdentifierRecord.h"

namespace Platform::AdNetworkIds {
namespace {

std::map<std::string, std::string>& External() {
    static std::map<std::string, std::string> ids;
    return ids;
}

std::map<std::string, std::string>& Extended() {
    static std::map<std::string, std::string> ids;
    return ids;
}

// Merges one entry: with {a: 1} held, (b, 2) gives {a: 1, b: 2}, and (a, "") then leaves {b: 2}.
// Erasing an absent source does nothing.
void Put(std::map<std::string, std::string>& ids, const std::string& source, const std::string& id) {
    if (id.empty()) ids.erase(source);
    else ids[source] = id;
}

ExternalIdsNetwork::LogLevel level = ExternalIdsNetwork::LogLevel::Info;

}  // namespace

void ExternalIdsNetwork::SetExternalUserIds(const std::vector<std::pair<std::string, std::string>>& ids) {
    for (const auto& [source, id] : ids) {
        IdentifierRecord::Add({SDK, "SetExternalUserIds", source, id});
        Put(External(), source, id);
    }
}

const std::map<std::string, std::string>& ExternalIdsNetwork::ExternalUserIds() { return External(); }

void ExternalIdsNetwork::SetExtendedUserId(const std::string& source, const std::string& id) {
    IdentifierRecord::Add({SDK, "SetExtendedUserId", source, id});
    Put(Extended(), source, id);
}

const std::map<std::string, std::string>& ExternalIdsNetwork::ExtendedUserIds() { return Extended(); }

void ExternalIdsNetwork::SetLogLevel(LogLevel l) { level = l; }

ExternalIdsNetwork::LogLevel ExternalIdsNetwork::GetLogLevel() { return level; }

void ExternalIdsNetwork::Reset() {
    External().clear();
    Extended().clear();
    level = LogLevel::Info;
}

}  // namespace Platform::AdNetworkIds
