#pragma once

#include <string>

namespace Ricolith::Scripts {

// The game's own preference keys: every key is stored as "ricolith_" + key. Nothing here
// flushes the store; whoever saves next writes these values too.
class PlayerPrefsManager {
public:
    static constexpr const char* Prefix = "ricolith_";

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
};

}  // namespace Ricolith::Scripts
