/*
 * Static access to int, float and text preferences by key, so callers need no store object.
 */
#pragma once

#include <string>

namespace Engine {

// The running engine's preference store (see PreferenceStore).
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    // Kinds do not convert: after SetFloat("volume", 1.0f), GetInt("volume") gives 0, its default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Returns nothing, unlike the store's Save: a failed write shows only in the log.
    static void Save();
};

}  // namespace Engine
