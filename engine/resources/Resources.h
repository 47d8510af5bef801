#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

// Resources by path under assets/: "Configs" finds assets/Configs.json (or .txt, .csv).
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The file of a resource path, or nothing; paths that leave the assets folder are refused.
    static std::optional<std::filesystem::path> Find(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path).has_value(); }
};

// Object templates (what an editor would save as prefabs): builder functions by resource
// path. Instantiate runs one in the active scene (under parent when given).
class Templates {
public:
    using Builder = std::function<GameObject&(Transform* parent)>;
    static void Register(const std::string& path, Builder builder);
    static bool Has(const std::string& path);
    static void Clear();
};

// The root object the template made, or nullptr (logged) when none is registered.
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);

}  // namespace Engine
