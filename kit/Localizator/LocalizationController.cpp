/*
 * Keeps the translations as a flat list of records, with an index from language and key to a
 * record's position, loaded on the first lookup. Text lookups go through Find and fall back to the
 * default language, then to an empty value. Pictures bypass these tables: each key names an asset
 * of its own.
 */
#include "kit/Localizator/LocalizationController.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Asset.h"
#include "engine/log/Log.h"
#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LocalizationSerializer.h"
#include "kit/Localizator/TexData.h"

namespace OvLocalization {

void LocalizationController::Load() {
    const Translations translations = LocalizationSerializer::LoadTranslations();
    // An engaged but empty _txtData counts as loaded, so a load that yields no translations is not
    // repeated on every lookup.
    if (!_txtData) _txtData.emplace();
    _txtData->clear();
    _index.clear();
    _languages.clear();
    _keys.clear();
    std::unordered_set<std::string> knownKeys;
    for (const auto& [language, values] : translations) {
        if (std::find(_languages.begin(), _languages.end(), language) == _languages.end())
            _languages.push_back(language);
        for (const auto& [key, value] : values) {
            // Several languages share a key; it is listed once, where it first appears.
            if (knownKeys.insert(key).second) _keys.push_back(key);
            // The size before push_back is the position the record will get: with 5 records
            // stored, the next is at index 5.
            _index.emplace(IndexKey(language, key), _txtData->size());
            _txtData->push_back({language, key, value});
        }
    }
}

// The number ends at the first colon, so a key may hold colons itself: language 10 with key "a:b"
// gives "10:a:b".
std::string LocalizationController::IndexKey(SystemLanguage language, const std::string& key) {
    std::string indexKey = std::to_string(static_cast<int>(language));
    indexKey += ':';
    indexKey += key;
    return indexKey;
}

void LocalizationController::Unload() {
    // Reset, not just cleared, so that the next lookup loads again.
    _txtData.reset();
    _index.clear();
    _keys.clear();
    _languages.clear();
}

void LocalizationController::EnsureLoaded() {
    if (!_txtData) Load();
}

// The pointer goes into _txtData and is valid only until the next Load or Unload; GetLocalized
// returns a copy.
const LocalizationController::LocalizedString* LocalizationController::Find(const std::string& key,
                                                                             SystemLanguage lang) {
    EnsureLoaded();
    auto it = _index.find(IndexKey(lang, key));
    return it == _index.end() ? nullptr : &(*_txtData)[it->second];
}

bool LocalizationController::IsExist(const std::string& key, SystemLanguage lang) { return Find(key, lang) != nullptr; }

LocalizationController::LocalizedString LocalizationController::GetLocalized(const std::string& key,
                                                                             SystemLanguage lang) {
    if (const auto* record = Find(key, lang)) return *record;
    const SystemLanguage fallback = LanguageController::languageDefault();
    if (lang != fallback)
        if (const auto* record = Find(key, fallback)) return *record;
    // A key found in neither language gives an empty value, not the key as text.
    return {fallback, key, std::string{}};
}

std::string LocalizationController::GetLocalizedString(const std::string& key) {
    return GetLocalized(key, LanguageController::languageSelected()).value;
}

std::string LocalizationController::GetLocalizedString(const std::string& key, SystemLanguage lang) {
    return GetLocalized(key, lang).value;
}

std::shared_ptr<Engine::Sprite> LocalizationController::GetLocalizedSprite(const std::string& key,
                                                                          SystemLanguage lang) {
    if (key.empty()) {
        Engine::Log::Error("Invalid empty key");
        return nullptr;
    }
    TexData* data = Engine::Assets::Find<TexData>("OvLocalization/" + key);
    if (!data) {
        Engine::Log::Error("No asset for {}", key);
        return nullptr;
    }
    return data->GetTex(lang).sprite;
}

std::shared_ptr<Engine::Sprite> LocalizationController::GetLocalizedSprite(const std::string& key) {
    return GetLocalizedSprite(key, LanguageController::languageSelected());
}

void LocalizationController::Log(const std::string& msg) { Engine::Log::Info("[Localization]: {}", msg); }

}  // namespace OvLocalization
