/*
 * Keeps the default and enabled languages in memory, loading each on first use, and the selected
 * language in the preferences. Setting a language stores it first and checks it afterwards; one
 * that is not enabled is replaced through a nested call of the same setter. Only the innermost
 * call, whose language is enabled, notifies the listeners.
 */
#include "kit/Localizator/LanguageController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "kit/Localizator/LocalizationSerializer.h"

namespace OvLocalization {

namespace {

// Decimal text with optional surrounding white space.
std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    // Trimmed by hand because from_chars skips no white space, and a trailing newline would fail
    // the check against end.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    while (end != begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fill the trimmed text: "10" gives 10, "10x" stops before end and gives
    // nothing. A value outside the range of int sets ec.
    if (ec != std::errc{} || ptr != end || begin == end) return std::nullopt;
    return value;
}

}  // namespace

SystemLanguage LanguageController::languageDefault() {
    // Unknown marks the default as not loaded yet.
    if (_languageDefault == SystemLanguage::Unknown) {
        _languageDefault = SystemLanguage::English;
        if (const auto text = Engine::Resources::LoadText(DefaultLanguageResource)) {
            if (const auto n = ParseDecimal(*text)) _languageDefault = IntToSystemLanguage(*n);
        }
    }
    return _languageDefault;
}

void LanguageController::languageDefault(SystemLanguage value) { _languageDefault = value; }

const std::vector<SystemLanguage>& LanguageController::languagesEnabled() {
    if (!_languagesEnabled) {
        std::vector<SystemLanguage> languages;
        // Tells an empty "langs" array, which gives an empty list, from a missing one, which gives
        // the default language.
        bool read = false;
        if (const auto text = Engine::Resources::LoadText(EnabledLanguagesResource)) {
            const auto json = Engine::JsonUtil::Parse(*text, EnabledLanguagesResource);
            if (json && json->is_object() && json->contains("langs") && (*json)["langs"].is_array()) {
                read = true;
                for (const auto& n : (*json)["langs"])
                    if (n.is_number_integer()) languages.push_back(IntToSystemLanguage(n.get<int>()));
            } else {
                Engine::Log::Error("[Localization]: {} holds no \"langs\" array; the default language is used",
                                   EnabledLanguagesResource);
            }
        }
        if (!read) languages = {languageDefault()};
        _languagesEnabled = std::move(languages);
    }
    return *_languagesEnabled;
}

void LanguageController::languagesEnabled(std::vector<SystemLanguage> value) { _languagesEnabled = std::move(value); }

SystemLanguage LanguageController::languageSystem() {
    return LocalizationSerializer::GetSystemLanguageFromString(Engine::Application::SystemLanguage());
}

LanguageReplacement& LanguageController::languagesReplacements() {
    static LanguageReplacement replacements({{SystemLanguage::Belarusian, SystemLanguage::Russian}});
    return replacements;
}

bool LanguageController::isLanguageEnabled(SystemLanguage lang) {
    const auto& enabled = languagesEnabled();
    return std::find(enabled.begin(), enabled.end(), lang) != enabled.end();
}

SystemLanguage LanguageController::languageSelected() {
    if (Engine::PlayerPrefs::HasKey(PrefsKey))
        return IntToSystemLanguage(Engine::PlayerPrefs::GetInt(PrefsKey, SystemLanguageToInt(languageDefault())));
    SystemLanguage chosen = languageSystem();
    if (!isLanguageEnabled(chosen)) chosen = languageDefault();
    // Written directly and not through the setter, so reading the selection notifies no listener.
    Engine::PlayerPrefs::SetInt(PrefsKey, SystemLanguageToInt(chosen));
    return chosen;
}

void LanguageController::languageSelected(SystemLanguage v) {
    Engine::PlayerPrefs::SetInt(PrefsKey, SystemLanguageToInt(v));
    // False means that a nested call has stored another language and raised the event already;
    // raising it here too would notify twice.
    if (_CheckLanguageSelected()) onLanguageChanged.Invoke();
}

bool LanguageController::_CheckLanguageSelected() {
    const SystemLanguage stored = IntToSystemLanguage(Engine::PlayerPrefs::GetInt(PrefsKey, 0));
    if (isLanguageEnabled(stored)) return true;
    // With Russian enabled, setting Belarusian calls the setter again with Russian, which passes.
    // With Russian not enabled, that nested call finds no replacement for it and goes on to the
    // default. Chains of replacements must therefore end.
    if (const auto replacement = languagesReplacements().Find(stored)) {
        languageSelected(*replacement);
        return false;
    }
    if (isLanguageEnabled(languageDefault())) {
        languageSelected(languageDefault());
        return false;
    }
    // Reached when the default is not enabled either. An empty list becomes one holding the
    // default, so front() is valid and the nested call gets an enabled language, which ends the
    // recursion.
    if (!_languagesEnabled || _languagesEnabled->empty()) _languagesEnabled = std::vector{languageDefault()};
    languageSelected(_languagesEnabled->front());
    return false;
}

std::string LanguageController::GetLocalizedLanguageName(SystemLanguage lang) {
    if (lang == SystemLanguage::Russian) return "Русский";
    if (lang == SystemLanguage::Ukrainian) return "Українська";
    return SystemLanguageName(lang);
}

void LanguageController::Reset() {
    // The stored preference and the replacements are kept.
    _languageDefault = SystemLanguage::Unknown;
    _languagesEnabled.reset();
    onLanguageChanged.Clear();
}

}  // namespace OvLocalization
