#include "kit/ConfigManager/SerializableSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"

namespace OvKit {
namespace {
std::optional<ConfigScriptableContainer>& Loaded() {
    static std::optional<ConfigScriptableContainer> container;
    return container;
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
            std::ifstream in(overridePath);
            std::stringstream buffer;
            buffer << in.rdbuf();
            auto patch = Engine::JsonUtil::Parse(buffer.str(), "Configs override");
            if (in && patch && patch->contains("configScriptable")) loaded->configScriptable_.merge_patch((*patch)["configScriptable"]);
            else Engine::Log::Warning("Configs: the override file could not be used");
        }
    }
    return *loaded;
}

const Engine::Json* ConfigScriptableContainer::Field(const char* fieldName) const {
    auto it = configScriptable_.find(fieldName);
    return it == configScriptable_.end() ? nullptr : &*it;
}

ConfigScriptableContainer ConfigScriptableContainer::FromJson(const std::string& json) {
    ConfigScriptableContainer container;
    auto parsed = Engine::JsonUtil::Parse(json, "Configs");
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

void ConfigScriptableContainer::ResetLoadedConfig() { Loaded().reset(); }

}  // namespace OvKit
