#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

// A data asset (event, value, settings): made once by name for the whole process and shared by
// everything that names it. Scene builders receive assets; they never make a second copy.
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }
    // Engine use: the registry names an asset when it makes it.
    void SetAssetName(std::string name) { name_ = std::move(name); }

protected:
    Asset() = default;

private:
    std::string name_;
};

// The process-wide asset registry, keyed by type and name.
class Assets {
public:
    // The asset of type T with this name, made (default-constructed) on first use.
    template <class T>
    static T& Get(const std::string& name) {
        auto& slot = Registry()[{std::type_index(typeid(T)), name}];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->SetAssetName(name);
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    static T* Find(const std::string& name) {
        auto it = Registry().find({std::type_index(typeid(T)), name});
        return it == Registry().end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Get, then fill the asset's fields from a JSON resource (members the file lacks keep their
    // code defaults); a missing or broken file is logged and leaves the defaults. T needs from_json.
    template <class T>
    static T& LoadJson(const std::string& name, const std::string& resourcePath) {
        const bool fresh = Find<T>(name) == nullptr;
        T& asset = Get<T>(name);
        if (!fresh) return asset;
        if (auto text = Resources::LoadText(resourcePath)) JsonUtil::FromJson(*text, asset, resourcePath);
        else Log::Warning("Asset resource '{}' not found; using code defaults", resourcePath);
        return asset;
    }
    static void Clear() { Registry().clear(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::unique_ptr<Asset>>& Registry() {
        static std::map<Key, std::unique_ptr<Asset>> registry;
        return registry;
    }
};

}  // namespace Engine
