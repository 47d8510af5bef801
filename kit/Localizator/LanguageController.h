#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/MulticastEvent.h"
#include "kit/Localizator/LanguageReplacement.h"
#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

// The language choice: the default language (resource "OvLocalization/languageSelected"), the
// enabled languages (resource "OvLocalization/languagesEnabled", JSON {"langs": [numbers]}), and
// the selected language in the raw preference "LocalizationSelected" (written without a flush).
// Resources are read once per process. Main thread only.
class LanguageController {
public:
    static constexpr const char* PrefsKey = "LocalizationSelected";
    static constexpr const char* DefaultLanguageResource = "OvLocalization/languageSelected";
    static constexpr const char* EnabledLanguagesResource = "OvLocalization/languagesEnabled";

    // The stored choice; with none stored, the system language when it is enabled, else the
    // default language, stored on the way. A stored language is not checked against the enabled
    // ones.
    static SystemLanguage languageSelected();
    // Stores v; when v is not enabled, selects its replacement, else the default language, else
    // the first enabled language, by this same setter. Raises onLanguageChanged once, for the
    // language finally stored.
    static void languageSelected(SystemLanguage v);
    // English when the resource is missing or not a number.
    static SystemLanguage languageDefault();
    static void languageDefault(SystemLanguage value);
    // The default language alone when the resource is missing or unreadable.
    static const std::vector<SystemLanguage>& languagesEnabled();
    static void languagesEnabled(std::vector<SystemLanguage> value);
    static SystemLanguage languageSystem();
    static LanguageReplacement& languagesReplacements();

    static void ChangeLanguage(SystemLanguage language) { languageSelected(language); }
    static bool isLanguageEnabled(SystemLanguage lang);
    static void AddLanguageChangedListener(Engine::Action listener) { onLanguageChanged.Add(std::move(listener)); }
    static void RemoveLanguageChangedListener(const Engine::Action& listener) { onLanguageChanged.Remove(listener); }

    // "Русский", "Українська", otherwise the enumeration name.
    static std::string GetLocalizedLanguageName(SystemLanguage lang);
    static int SystemLanguageToInt(SystemLanguage lang) { return static_cast<int>(lang); }
    static SystemLanguage IntToSystemLanguage(int lang) { return static_cast<SystemLanguage>(lang); }

    // Forgets the loaded resources and listeners (tests change the resources between cases).
    static void Reset();

private:
    static bool _CheckLanguageSelected();

    static inline SystemLanguage _languageDefault = SystemLanguage::Unknown;
    static inline std::optional<std::vector<SystemLanguage>> _languagesEnabled;
    static inline Engine::MulticastEvent<> onLanguageChanged;
};

}  // namespace OvLocalization
