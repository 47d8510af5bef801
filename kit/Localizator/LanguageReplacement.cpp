/*
 * Answers replacement lookups from a map that the first Find builds out of the item list.
 */
#include "kit/Localizator/LanguageReplacement.h"

#include "engine/log/Log.h"

namespace OvLocalization {

std::optional<SystemLanguage> LanguageReplacement::Find(SystemLanguage from) {
    // Built once, so changes to replacements after the first Find have no effect.
    if (!_dictionary) {
        _dictionary.emplace();
        for (const auto& item : replacements)
            if (!_dictionary->emplace(item.from, item.to).second)
                Engine::Log::Error("[Localization]: the replacement of {} is given twice; the first is used",
                                   SystemLanguageName(item.from));
    }
    auto it = _dictionary->find(from);
    if (it == _dictionary->end()) return std::nullopt;
    return it->second;
}

}  // namespace OvLocalization
