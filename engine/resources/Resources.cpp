/*
 * Maps resource paths to files under one root folder, and template paths to builder functions that
 * make objects. The root and the registry are function-local statics, so they exist on first use,
 * even from another file's static initialiser.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/log/Log.h"

namespace Engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = RICOLITH_ASSETS_DIR;
    return root;
}
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::filesystem::path> Resources::Find(const std::string& path) {
    const std::filesystem::path relative(path);
    // Joining an absolute path to the root would discard the root, so it is refused before the
    // join.
    if (relative.is_absolute()) return std::nullopt;
    // Testing whole components refuses "a/../b" but lets a name such as "a..b" through.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    for (const char* ext : {"", ".json", ".txt", ".csv", ".bytes"}) {
        std::filesystem::path candidate = RootPath() / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resource '{}' cannot be read", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Registering a path again replaces its earlier builder.
void Templates::Register(const std::string& path, Builder builder) { Registry()[path] = std::move(builder); }
bool Templates::Has(const std::string& path) { return Registry().count(path) > 0; }
void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const std::string& templatePath, Transform* parent) {
    auto it = Registry().find(templatePath);
    if (it == Registry().end()) {
        Log::Error("No object template at '{}'", templatePath);
        return nullptr;
    }
    return &it->second(parent);
}

}  // namespace Engine
