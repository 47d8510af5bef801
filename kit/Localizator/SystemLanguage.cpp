/*
 * Maps language numbers to their names through one constant array.
 */
#include "kit/Localizator/SystemLanguage.h"

#include <array>

namespace OvLocalization {

namespace {

// Indexed by the enumeration's number, so the order must match it. Too many names do not compile;
// too few leave null pointers at the end, where the fallback name is read.
constexpr std::array<const char*, SystemLanguageCount> kNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",  "Catalan",       "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",   "Faroese",       "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian",  "Icelandic",     "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian", "Norwegian",     "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Hindi", "Unknown"};

}  // namespace

// Numbers outside the enumeration give the last name, "Unknown".
std::string SystemLanguageName(SystemLanguage language) {
    const int n = static_cast<int>(language);
    if (n < 0 || n >= SystemLanguageCount) return kNames.back();
    return kNames[static_cast<std::size_t>(n)];
}

}  // namespace OvLocalization
