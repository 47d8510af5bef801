#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

// Keys with their values, in row order.
using KeyValues = std::vector<std::pair<std::string, std::string>>;
// Languages with their texts, in header order.
using Translations = std::vector<std::pair<SystemLanguage, KeyValues>>;

// Reads (and, for authoring, writes) the string table "langs": CSV text whose header names the
// languages and whose rows hold a key and one value per language. A quoted cell may hold commas,
// line feeds and doubled quotes; a typed backslash-n in a value is a line feed too.
class LocalizationSerializer {
public:
    static constexpr const char* pathLangCsvResources = "OvLocalization/langs";

    // The resource's table. A row with more cells than the header has languages, or a key
    // repeated within one language, is logged and left out; the rest of the table still loads.
    static Translations LoadTranslations();
    static Translations ParseTranslations(const std::vector<std::string>& lines);
    // The resource's lines (step 1); a missing resource is logged and reads as no table.
    static std::vector<std::string> LoadTranslationCsv();
    // Line feeds inside quotes become backslash-n, then the text is split at line feeds; empty
    // lines stay, a carriage return is an ordinary character.
    static std::vector<std::string> SplitCsvLines(const std::string& text);
    // The cells of one line; a line that ends with a comma has no cell after it.
    static std::vector<std::string> ReadCsvLine(const std::string& line);
    // The header's languages (first cell ignored, repeats dropped, unknown names as Unknown).
    static std::vector<SystemLanguage> _HandleCsvFirstLine(const std::vector<std::string>& cells);
    // The first enumeration name equal to name ignoring case; Unknown when none is.
    static SystemLanguage GetSystemLanguageFromString(const std::string& name);

    // Authoring side: the CSV text of translations, also saved as assets/OvLocalization/langs.csv.
    // A key missing in a language is first added to it as empty.
    static std::string SerealizeToCsv(Translations& translations);
    // Writes csv as the table file under the resources root; false (logged) when it cannot.
    static bool SaveTranslation(const std::string& csv);
    static bool CheckDirectory();
    static void CsvAdd(const std::string& value);
    static void CsvNextLine();

private:
    // The writer's text under construction.
    static inline std::string csv;
};

}  // namespace OvLocalization
