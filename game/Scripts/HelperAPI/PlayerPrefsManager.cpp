/*
 * Forwards typed reads and writes to the engine's preference store under prefixed keys. Getters
 * and setters build the key with the same helper, so a value written here is found again under the
 * same short name.
 */
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Ricolith::Scripts {

namespace {
// The key "volume" becomes "ricolith_volume"; code that uses Engine::PlayerPrefs directly must add
// the prefix itself to reach the same entry.
std::string Key(const std::string& key) { return PlayerPrefsManager::Prefix + key; }
}  // namespace

int PlayerPrefsManager::GetInt(const std::string& key, int defaultValue) {
    return Engine::PlayerPrefs::GetInt(Key(key), defaultValue);
}
void PlayerPrefsManager::SetInt(const std::string& key, int value) { Engine::PlayerPrefs::SetInt(Key(key), value); }
std::string PlayerPrefsManager::GetString(const std::string& key, const std::string& defaultValue) {
    return Engine::PlayerPrefs::GetString(Key(key), defaultValue);
}
void PlayerPrefsManager::SetString(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(Key(key), value);
}
float PlayerPrefsManager::GetFloat(const std::string& key, float defaultValue) {
    return Engine::PlayerPrefs::GetFloat(Key(key), defaultValue);
}
void PlayerPrefsManager::SetFloat(const std::string& key, float value) { Engine::PlayerPrefs::SetFloat(Key(key), value); }

}  // namespace Ricolith::Scripts
