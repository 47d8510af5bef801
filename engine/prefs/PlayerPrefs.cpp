/*
 * Forwards the preference calls to the PreferenceStore of the current Runtime and keeps no state
 * of its own. Setters and deletions change only that store's memory; nothing reaches its file
 * until Save.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

namespace Engine {
namespace {
// Looked up again on each call rather than cached, so a call reaches whichever store the current
// runtime holds then.
PreferenceStore& Store() { return Runtime::Current().Prefs(); }
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace Engine
