#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

// The string table: loaded from the resource "OvLocalization/langs" on the first look-up, once per
// process. A look-up finds the first record of its language and key in table order. Main thread
// only.
class LocalizationController {
public:
    struct LocalizedString {
        SystemLanguage language = SystemLanguage::Unknown;
        std::string key;
        std::string value;
    };

    // The record of key in lang; else the default language's record; else a record of the
    // default language with an empty value. A cell present but empty is a record (no fallback).
    static LocalizedString GetLocalized(const std::string& key, SystemLanguage lang);
    static std::string GetLocalizedString(const std::string& key);
    static std::string GetLocalizedString(const std::string& key, SystemLanguage lang);
    static bool IsExist(const std::string& key, SystemLanguage lang);

    // The picture of key in lang from the TexData asset "OvLocalization/" + key, or none (logged).
    static std::shared_ptr<Engine::Sprite> GetLocalizedSprite(const std::string& key, SystemLanguage lang);
    static std::shared_ptr<Engine::Sprite> GetLocalizedSprite(const std::string& key);

    static void Load();
    static const std::vector<std::string>& Keys() { return _keys; }
    static const std::vector<SystemLanguage>& Languages() { return _languages; }
    static void Log(const std::string& msg);

    // Forgets the table so that the next look-up loads it again (tests change the resource).
    static void Unload();

private:
    static void EnsureLoaded();
    static const LocalizedString* Find(const std::string& key, SystemLanguage lang);
    static std::string IndexKey(SystemLanguage language, const std::string& key);

    static inline std::optional<std::vector<LocalizedString>> _txtData;
    static inline std::vector<std::string> _keys;
    static inline std::vector<SystemLanguage> _languages;
    // Language and key to the first such record of _txtData.
    static inline std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace OvLocalization
