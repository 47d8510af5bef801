#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/json/Json.h"

namespace OvKit {

// Marker of the kit's settings objects.
class IConfigScriptable {
public:
    virtual ~IConfigScriptable() = default;
};

// The text resource "Configs" as read: the object under "configScriptable", one member per
// settings field. Read once per process, on the first settings access.
class ConfigScriptableContainer {
public:
    static constexpr const char* PATH_JSON_RES = "Configs";
    static constexpr const char* PATH_JSON = "Assets/Resources/Configs.json";

    // Loads the resource on first use; a missing or broken resource is logged once and gives an
    // empty container, so every settings object keeps its code defaults.
    static const ConfigScriptableContainer& instance();
    static bool IsLoaded() { return false; }
    // The member of one settings field, or null.
    const Engine::Json* Field(const char* fieldName) const;

    static ConfigScriptableContainer FromJson(const std::string& json);
    static std::string ToJson(const ConfigScriptableContainer& container);
    static void ResetLoadedConfig();

private:
    Engine::Json configScriptable_ = Engine::Json::object();
};

// The registry: one settings object per settings class.
class ConfigScriptable {
public:
    template <class T>
    static void Add(std::unique_ptr<T> config) {
        Configs()[std::type_index(typeid(T))] = std::move(config);
    }
    // The object registered for T; on the first access for T it is made with its code defaults and
    // filled from its member of "Configs" (members the text lacks keep their defaults).
    template <class T>
    static T& Get() {
        auto& configs = Configs();
        auto it = configs.find(std::type_index(typeid(T)));
        if (it == configs.end()) {
            auto made = std::make_unique<T>();
            if (const Engine::Json* field = ConfigScriptableContainer::instance().Field(T::FieldName)) Fill(*field, *made, T::FieldName);
            T& ref = *made;
            Add<T>(std::move(made));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    static void ResetLoadedConfig() { Configs().clear(); }

private:
    template <class T>
    static void Fill(const Engine::Json& field, T& settings, const char* name) {
        try {
            from_json(field, settings);
        } catch (const Engine::Json::exception& e) {
            Engine::Log::Warning("Configs: {} ignored: {}", name, e.what());
        }
    }
    static std::map<std::type_index, std::unique_ptr<IConfigScriptable>>& Configs();
};

// Base of each kit module's settings class T. T names its member of "Configs" with
// `static constexpr const char* FieldName` and declares its fields with ENGINE_JSON_RECORD.
template <class T>
class SerializableSettings : public IConfigScriptable {
public:
    static T& i() { return ConfigScriptable::Get<T>(); }
    static void ResetLoadedConfig() {}
};

}  // namespace OvKit
