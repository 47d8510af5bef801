/*
 * Turns CSV text into key and value lists per language, and back. Reading goes from
 * LoadTranslationCsv through SplitCsvLines to ParseTranslations, which cuts the header and the
 * rows with ReadCsvLine. Line feeds inside quotes are folded to backslash-n before the split, so
 * that a table row is one string, and are unfolded after the cells are cut. Writing starts at
 * SerealizeToCsv, which builds the text with CsvAdd and CsvNextLine in the static csv buffer and
 * then saves it. The buffer is shared by the whole process, so two writes must not overlap.
 */
#include "kit/Localizator/LocalizationSerializer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace OvLocalization {

namespace {

// Takes the place of a doubled quote while ReadCsvLine scans a line. Cell text that holds this
// sequence itself comes back as a quote.
constexpr const char* kQuotesMarker = "#%quotes%";

// Left to right, each match replaced once; built anew so that many matches cost one pass.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at start again and again without moving it, so the loop below
    // would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t pos = text.find(from); pos != std::string_view::npos; pos = text.find(from, start)) {
        out.append(text.substr(start, pos - start));
        out.append(to);
        start = pos + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Unmark(const std::string& cell) { return ReplaceAll(cell, kQuotesMarker, "\""); }

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // std::tolower is defined for EOF and the values of unsigned char, and a plain char may be
    // negative, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void Log(const std::string& msg) { Engine::Log::Error("[Localization]: {}", msg); }

}  // namespace

std::vector<std::string> LocalizationSerializer::SplitCsvLines(const std::string& text) {
    std::string marked;
    marked.reserve(text.size());
    bool insideQuotes = false;
    for (char c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged. A cell typed over two
        // lines, "a then b", is kept in one row as a\nb, with the backslash and the n as two
        // characters.
        if (c == '"') insideQuotes = !insideQuotes;
        if (c == '\n' && insideQuotes) marked += "\\n";
        else marked += c;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos = marked.find('\n'); pos != std::string::npos; pos = marked.find('\n', start)) {
        lines.push_back(marked.substr(start, pos - start));
        start = pos + 1;
    }
    // What follows the last line feed is a line too, so text that ends in a line feed yields a
    // final empty string; ParseTranslations skips it.
    lines.push_back(marked.substr(start));
    return lines;
}

std::vector<std::string> LocalizationSerializer::LoadTranslationCsv() {
    const auto text = Engine::Resources::LoadText(pathLangCsvResources);
    if (!text) {
        Log("Can't load langs.csv!");
        // The first string reads as a header without languages and the other two add no values, so
        // ParseTranslations returns an empty table.
        return {"", "", "\n"};
    }
    return SplitCsvLines(*text);
}

std::vector<std::string> LocalizationSerializer::ReadCsvLine(const std::string& line) {
    // Doubled quotes are masked first, so a quote still in the line opens or closes a quoted part.
    // The line k,"say ""hi"", now" gives two cells: k and say "hi", now.
    const std::string marked = ReplaceAll(line, "\"\"", kQuotesMarker);
    std::vector<std::string> cells;
    std::string cell;
    bool insideQuotes = false;
    for (char c : marked) {
        if (c == '"') {
            insideQuotes = !insideQuotes;
        } else if (c == ',' && !insideQuotes) {
            cells.push_back(Unmark(cell));
            cell.clear();
            insideQuotes = false;
        } else {
            cell += c;
        }
    }
    // An empty last cell is not kept, while an empty one in the middle is: k,,x gives three cells,
    // but k,a, gives two. The language of the dropped cell then has no record of the key, which is
    // not the same as an empty value.
    if (!cell.empty()) cells.push_back(Unmark(cell));
    return cells;
}

SystemLanguage LocalizationSerializer::GetSystemLanguageFromString(const std::string& name) {
    for (int n = 0; n < SystemLanguageCount; ++n) {
        const auto language = static_cast<SystemLanguage>(n);
        if (EqualsIgnoreCase(SystemLanguageName(language), name)) return language;
    }
    return SystemLanguage::Unknown;
}

std::vector<SystemLanguage> LocalizationSerializer::_HandleCsvFirstLine(const std::vector<std::string>& cells) {
    std::vector<SystemLanguage> languages;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const SystemLanguage language = GetSystemLanguageFromString(cells[i]);
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    }
    return languages;
}

Translations LocalizationSerializer::LoadTranslations() { return ParseTranslations(LoadTranslationCsv()); }

Translations LocalizationSerializer::ParseTranslations(const std::vector<std::string>& lines) {
    Translations translations;
    if (lines.empty()) return translations;
    const std::vector<SystemLanguage> languages = _HandleCsvFirstLine(ReadCsvLine(lines.front()));
    for (SystemLanguage language : languages) translations.emplace_back(language, KeyValues{});
    // The keys each language holds so far.
    std::vector<std::unordered_set<std::string>> seen(languages.size());

    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> cells = ReadCsvLine(lines[row]);
        if (cells.empty()) continue;
        const std::string& key = cells.front();
        // A row may have fewer values than there are languages; the languages left over get no
        // record of this key.
        if (cells.size() - 1 > languages.size()) {
            // The number counts from one and includes the header. A cell with line feeds inside
            // quotes does not add to it, so it can be lower than the line shown in a text editor.
            Log(fmt::format("row {} (key '{}') has {} values for {} languages; the row is skipped", row + 1, key,
                            cells.size() - 1, languages.size()));
            continue;
        }
        for (std::size_t j = 1; j < cells.size(); ++j) {
            KeyValues& values = translations[j - 1].second;
            // seen and translations run in parallel, one entry per language. Only this cell is
            // passed over on a repeat; the row's cells for other languages are still taken.
            if (!seen[j - 1].insert(key).second) {
                Log(fmt::format("key '{}' repeats in {} (row {}); the first value is kept", key,
                                SystemLanguageName(translations[j - 1].first), row + 1));
                continue;
            }
            values.emplace_back(key, ReplaceAll(cells[j], "\\n", "\n"));
        }
    }
    return translations;
}

void LocalizationSerializer::CsvAdd(const std::string& value) {
    // Inner quotes are doubled before the outer pair is added, since the outer ones must stay
    // single: 5", red becomes "5"", red".
    std::string cell = ReplaceAll(value, "\"", "\"\"");
    if (cell.find(',') != std::string::npos || cell.find('\n') != std::string::npos) cell = "\"" + cell + "\"";
    csv += cell;
    csv += ',';
}

// Ends the row without its trailing commas, and so without its empty last cells: k with the values
// a, empty, empty is written as k,a. A comma that belongs to a cell's own text is not reached,
// because CsvAdd has put a closing quote after it.
void LocalizationSerializer::CsvNextLine() {
    while (!csv.empty() && csv.back() == ',') csv.pop_back();
    csv += '\n';
}

std::string LocalizationSerializer::SerealizeToCsv(Translations& translations) {
    csv.clear();
    std::vector<SystemLanguage> languages;
    // Per language, its table and where each key first stands in it.
    std::vector<std::pair<KeyValues*, std::unordered_map<std::string, std::size_t>>> tables;
    std::vector<std::string> keys;
    std::unordered_set<std::string> knownKeys;
    for (auto& [language, values] : translations) {
        if (std::find(languages.begin(), languages.end(), language) != languages.end()) {
            Engine::Log::Info("DUPLICATE LANG: {0}", SystemLanguageName(language));
            continue;
        }
        languages.push_back(language);
        // The pointer into translations stays valid because the outer vector is not resized here;
        // only the lists inside it grow.
        auto& index = tables.emplace_back(&values, std::unordered_map<std::string, std::size_t>{}).second;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // emplace leaves an existing entry alone, so the first of several equal keys supplies
            // the value. Rows are written in the order in which keys first appear across the
            // languages.
            index.emplace(values[i].first, i);
            if (knownKeys.insert(values[i].first).second) keys.push_back(values[i].first);
        }
    }
    CsvAdd("");
    for (SystemLanguage language : languages) CsvAdd(SystemLanguageName(language));
    CsvNextLine();
    for (const std::string& key : keys) {
        CsvAdd(key);
        for (auto& [values, index] : tables) {
            // values->size() is the position the appended record will get, so the index is right
            // for a new key as well as for a known one.
            auto [it, added] = index.emplace(key, values->size());
            if (added) values->emplace_back(key, std::string{});
            CsvAdd((*values)[it->second].second);
        }
        CsvNextLine();
    }
    csv += '\n';
    // The text is returned whether or not the file could be written.
    SaveTranslation(csv);
    return csv;
}

bool LocalizationSerializer::CheckDirectory() {
    std::error_code ec;
    std::filesystem::create_directories(Engine::Resources::Root() / "OvLocalization", ec);
    // create_directories also returns false when the folder already exists, so the error code
    // decides, not the result.
    if (ec) {
        Log("cannot create the table folder: " + ec.message());
        return false;
    }
    return true;
}

bool LocalizationSerializer::SaveTranslation(const std::string& text) {
    if (!CheckDirectory()) return false;
    const auto file = Engine::Resources::Root() / "OvLocalization" / "langs.csv";
    // Binary mode keeps line feeds as they are; text mode on Windows would put a carriage return
    // before each.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open leaves the stream in a failed state and the write does nothing, so this test
    // covers that case too.
    if (!out) {
        Log("cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace OvLocalization
