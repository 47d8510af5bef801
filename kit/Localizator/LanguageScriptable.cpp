/*
 * Searches the asset's entries in order; a language without an entry gives a null flag and an
 * empty name.
 */
#include "kit/Localizator/LanguageScriptable.h"

namespace OvLocalization {

// The result points into Languages and is valid only until that vector changes.
const Language* LanguageScriptable::Find(SystemLanguage lang) const {
    for (const auto& entry : Languages)
        if (entry.lang == lang) return &entry;
    return nullptr;
}

std::shared_ptr<Engine::Sprite> LanguageScriptable::GetFlag(SystemLanguage lang) const {
    const Language* entry = Find(lang);
    return entry ? entry->Sprite : nullptr;
}

std::string LanguageScriptable::GetDisplayName(SystemLanguage lang) const {
    const Language* entry = Find(lang);
    return entry ? entry->DisplayName : std::string{};
}

}  // namespace OvLocalization
