#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

struct Language {
    SystemLanguage lang = SystemLanguage::Unknown;
    std::string DisplayName;
    std::shared_ptr<Engine::Sprite> Sprite;
};

// The languages a picker shows, with their names and flags; the default one is the asset
// "EnabledLanguages".
class LanguageScriptable final : public Engine::Asset {
public:
    // The first entry of lang, or nullptr.
    const Language* Find(SystemLanguage lang) const;
    std::shared_ptr<Engine::Sprite> GetFlag(SystemLanguage lang) const;
    std::string GetDisplayName(SystemLanguage lang) const;

    std::vector<Language> Languages;
};

}  // namespace OvLocalization
