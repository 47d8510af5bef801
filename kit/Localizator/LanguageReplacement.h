#pragma once

#include <map>
#include <optional>
#include <vector>

#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

struct LanguageReplacementItem {
    SystemLanguage from = SystemLanguage::Unknown;
    SystemLanguage to = SystemLanguage::Unknown;
};

// Languages selected in place of another that is not enabled (Belarusian by Russian).
class LanguageReplacement {
public:
    explicit LanguageReplacement(std::vector<LanguageReplacementItem> items) : replacements(std::move(items)) {}

    // The replacement of from, if any. A from that repeats keeps its first pair (logged once).
    std::optional<SystemLanguage> Find(SystemLanguage from);

    std::vector<LanguageReplacementItem> replacements;

private:
    std::optional<std::map<SystemLanguage, SystemLanguage>> _dictionary;
};

}  // namespace OvLocalization
