#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace Platform::ConsentManagement {

// The user's last decision on one ruleset, as the platform keeps it.
struct StoredDecision {
    std::string rulesetId;
    int rulesetVersion = 0;
    // Deciseconds since the Unix epoch: the first decision and the last change.
    std::int64_t created = 0;
    std::int64_t updated = 0;
    // "AcceptAll", "DenyAll" or "Granular".
    std::string interaction;
    // By service template id.
    std::map<std::string, bool> services;
    // By vendor id, as text (JSON object keys).
    std::map<std::string, bool> vendors;
    bool doNotSell = false;
    std::string tcString;
    std::string uspString;

    ENGINE_JSON_RECORD(StoredDecision, rulesetId, rulesetVersion, created, updated, interaction, services, vendors,
                       doNotSell, tcString, uspString)
};

// The platform's own file in the data folder, apart from the game's preferences:
// <data folder>/consent-platform/<rulesetId>.json. Without a data folder the decision lives in
// memory only. A file that cannot be read is set aside as "<name>.broken" (replacing an older one),
// logged, and counts as no decision.
class ConsentStore {
public:
    static constexpr const char* FolderName = "consent-platform";

    // dataFolder may be empty. rulesetId must be a valid ruleset id.
    ConsentStore(std::filesystem::path dataFolder, std::string rulesetId);

    std::optional<StoredDecision> Load();
    // Written whole to a temporary file and renamed over the old one; false (logged) on failure,
    // the decision then lives in memory only.
    bool Save(const StoredDecision& decision);
    // False (logged) when a stored file could not be removed.
    bool Clear();

    // Empty without a data folder.
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::optional<StoredDecision> memory_;
};

}  // namespace Platform::ConsentManagement
