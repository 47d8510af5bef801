/*
 * Loads the settings text into one process-wide container, lays an optional override file over it,
 * and holds the registry of typed settings objects filled from that container. Both texts pass a
 * size-independent depth check before they are parsed. A text that cannot be used is logged and
 * skipped, so loading ends with a usable container, if need be an empty one.
 */
#include "kit/ConfigManager/SerializableSettings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/resources/Resources.h"

namespace OvKit {
namespace {

// Far above any settings text; the override is read no further.
constexpr std::size_t kMaxOverrideBytes = 1u << 20;
// Settings nest a few levels; deeper text is refused before anything walks it.
constexpr std::size_t kMaxNesting = 64;

// An empty optional means nothing has been loaded yet. A failed load stores an empty container
// instead, so the resource is not tried again on each access.
std::optional<ConfigScriptableContainer>& Loaded() {
    static std::optional<ConfigScriptableContainer> container;
    return container;
}

// How deep the arrays and objects of JSON text nest, counted over the brackets outside strings;
// stops counting once past limit.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count, so {"a":"[["} has depth 1. The character after a
        // backslash is skipped, which keeps an escaped quote from ending the string.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // depth follows the open brackets while deepest keeps the peak: for [[1],[2]] depth
            // goes 1, 2, 1, 2, 1, 0 and the result is 2.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // Reached only when depth is above 0; the counter is unsigned, and a stray closing
            // bracket would otherwise wrap it round to a huge value.
            --depth;
        }
    }
    return deepest;
}

// At most limit bytes of the file; nothing when it cannot be read or holds more.
std::optional<std::string> ReadOverride(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Warning("Configs: the override file cannot be opened");
        return std::nullopt;
    }
    // One byte more than the limit, so that an oversized file can be told from one that fits
    // exactly: 1048576 bytes are accepted, while reading 1048577 means the file is too large.
    std::string text(kMaxOverrideBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto read = static_cast<std::size_t>(in.gcount());
    // A file shorter than the buffer sets the end-of-file and fail bits, which is the normal case
    // here, so only bad() counts as a read error.
    if (in.bad()) {
        Engine::Log::Warning("Configs: the override file cannot be read");
        return std::nullopt;
    }
    if (read > kMaxOverrideBytes) {
        Engine::Log::Warning("Configs: the override file is larger than {} bytes; it is not used", kMaxOverrideBytes);
        return std::nullopt;
    }
    text.resize(read);
    return text;
}

std::optional<Engine::Json> ParseSettingsText(const std::string& text, const char* what) {
    // Runs before the parser, so text nested too deeply never becomes a tree that later code would
    // have to walk. Exactly 64 levels still pass.
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) {
        Engine::Log::Warning("{}: nested deeper than {} levels; not used", what, kMaxNesting);
        return std::nullopt;
    }
    return Engine::JsonUtil::Parse(text, what);
}

}  // namespace

std::map<std::type_index, std::unique_ptr<IConfigScriptable>>& ConfigScriptable::Configs() {
    static std::map<std::type_index, std::unique_ptr<IConfigScriptable>> configs;
    return configs;
}

const ConfigScriptableContainer& ConfigScriptableContainer::instance() {
    auto& loaded = Loaded();
    if (!loaded) {
        auto text = Engine::Resources::LoadText(PATH_JSON_RES);
        if (!text) {
            Engine::Log::Error("Configs: resource '{}' is missing; every kit module runs on its code defaults", PATH_JSON_RES);
            loaded = ConfigScriptableContainer{};
        } else {
            loaded = FromJson(*text);
        }
        // A deployment may override members through a file of the same shape.
        if (const char* overridePath = std::getenv("RICOLITH_CONFIGS_OVERRIDE"); overridePath && *overridePath) {
            const auto text = ReadOverride(overridePath);
            // The patch is applied by JSON merge-patch rules: objects merge member by member,
            // arrays are replaced whole and null removes a member. {"a":{"x":1,"y":2}} patched
            // with {"a":{"y":null}} becomes {"a":{"x":1}}, and the setting behind y then falls
            // back to its code default.
            const auto patch = text ? ParseSettingsText(*text, "Configs override") : std::nullopt;
            if (patch && patch->is_object() && patch->contains("configScriptable") &&
                patch->at("configScriptable").is_object())
                loaded->configScriptable_.merge_patch(patch->at("configScriptable"));
            else
                Engine::Log::Warning("Configs: the override file could not be used");
        }
    }
    return *loaded;
}

// The pointer leads into the container itself, so it must not be kept across ResetLoadedConfig.
const Engine::Json* ConfigScriptableContainer::Field(const char* fieldName) const {
    auto it = configScriptable_.find(fieldName);
    return it == configScriptable_.end() ? nullptr : &*it;
}

ConfigScriptableContainer ConfigScriptableContainer::FromJson(const std::string& json) {
    ConfigScriptableContainer container;
    auto parsed = ParseSettingsText(json, "Configs");
    // The order of the tests matters: each one makes the next lookup valid, and the member is
    // indexed only once it is known to exist.
    if (!parsed || !parsed->is_object() || !parsed->contains("configScriptable") ||
        !(*parsed)["configScriptable"].is_object()) {
        Engine::Log::Error("Configs: not a settings container; every kit module runs on its code defaults");
        return container;
    }
    container.configScriptable_ = (*parsed)["configScriptable"];
    return container;
}

std::string ConfigScriptableContainer::ToJson(const ConfigScriptableContainer& container) {
    return Engine::Json{{"configScriptable", container.configScriptable_}}.dump(4);
}

// Only the container is dropped, and the next access loads it again. Settings objects already made
// keep their values until ConfigScriptable::ResetLoadedConfig clears the registry too.
void ConfigScriptableContainer::ResetLoadedConfig() { Loaded().reset(); }

}  // namespace OvKit
