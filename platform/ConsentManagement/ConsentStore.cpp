/*
 * Keeps one ruleset's decision as a JSON file, or in memory when no data folder was given. An
 * empty file_ selects the memory mode, and loading, saving and clearing branch on it. Filesystem
 * operations take an error_code, so a disk failure shows in the return value instead of as a
 * filesystem exception.
 */
#include "platform/ConsentManagement/ConsentStore.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"

namespace Platform::ConsentManagement {
namespace {

// Once the file is moved, the next Load finds nothing there. If the rename fails the file stays
// where it was, and the warning says so.
void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::error_code ec;
    std::filesystem::path aside = file;
    aside += ".broken";
    std::filesystem::rename(file, aside, ec);
    Engine::Log::Warning("[ConsentPlatform] The stored consent {} {}; it was set aside as {} and consent is asked again",
                         file.filename().string(), why, ec ? "(could not be moved)" : aside.filename().string());
}

}  // namespace

ConsentStore::ConsentStore(std::filesystem::path dataFolder, std::string rulesetId) {
    if (!dataFolder.empty()) file_ = dataFolder / FolderName / (rulesetId + ".json");
}

std::optional<StoredDecision> ConsentStore::Load() {
    if (file_.empty()) return memory_;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        SetAside(file_, "cannot be read");
        return std::nullopt;
    }
    StoredDecision decision;
    // An empty file opens without error and gets this far. It yields no rulesetId, so it counts as
    // damaged, as does valid JSON without that field.
    if (!Engine::JsonUtil::FromJson(text.str(), decision, "Stored consent") || decision.rulesetId.empty()) {
        SetAside(file_, "is damaged");
        return std::nullopt;
    }
    return decision;
}

bool ConsentStore::Save(const StoredDecision& decision) {
    memory_ = decision;
    if (file_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Engine::JsonUtil::ToJson(decision, true);
        // Closing flushes the buffer, so a full disk shows in the stream state tested next, before
        // the rename can replace the good file.
        out.close();
        if (!out) {
            Engine::Log::Error("[ConsentPlatform] The consent could not be written to {}; it is kept for this run only",
                               temporary.string());
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        Engine::Log::Error("[ConsentPlatform] The consent could not be stored as {} ({}); it is kept for this run only",
                           file_.string(), ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool ConsentStore::Clear() {
    memory_.reset();
    if (file_.empty()) return true;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so clearing with nothing stored succeeds.
    std::filesystem::remove(file_, ec);
    if (ec) {
        Engine::Log::Error("[ConsentPlatform] The stored consent {} could not be removed: {}", file_.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace Platform::ConsentManagement
