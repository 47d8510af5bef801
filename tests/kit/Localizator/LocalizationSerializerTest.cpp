/*
 * Checks the translation table from raw CSV text up to look-ups by key and language. The
 * serializer tests follow the text through its stages: splitting into lines, reading cells, naming
 * the header's languages and building one key-value list per language. The fixture tests then put
 * a table under a temporary resources root and query it through the controller, which has to be
 * unloaded whenever the root or the file changes. A final test loads the table without setting a
 * root and checks that it is complete for the enabled languages.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LocalizationController.h"
#include "kit/Localizator/LocalizationSerializer.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvLocalization::LanguageController;
using OvLocalization::LocalizationController;
using OvLocalization::LocalizationSerializer;
using OvLocalization::SystemLanguage;

// A resources folder of its own holding the given table (and, when given, the default language).
class LocalizationTable : public ::testing::Test {
protected:
    // Binary mode keeps the line endings exactly as the test wrote them. Unload and Reset come
    // last so that the next look-up reads this table and the default language afresh.
    void WriteTable(const std::string& csv) {
        std::filesystem::create_directories(dir.Path() / "OvLocalization");
        std::ofstream(dir.Path() / "OvLocalization" / "langs.csv", std::ios::binary) << csv;
        Engine::Resources::SetRoot(dir.Path());
        LocalizationController::Unload();
        LanguageController::Reset();
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::TempDir dir;
};

TEST(LocalizationSerializer, ReadsTheCellsOfOneLine) {
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    // A doubled quote stands for one literal quote, inside or outside a quoted cell, so a cell of
    // just two quotes reads as one quote and not as an empty cell. An empty cell between commas is
    // kept, but one after the last comma is dropped: "key,a," gives two cells. A carriage return
    // stays in its cell.
    const Case cases[] = {
        {"key,a,b", {"key", "a", "b"}},
        {"key,\"a, with comma\",b", {"key", "a, with comma", "b"}},
        {"key,say \"\"hi\"\",\"last \"\"one\"\"\"", {"key", "say \"hi\"", "last \"one\""}},
        {"key,\"\"", {"key", "\""}},
        {"key,,b", {"key", "", "b"}},
        {"key,a,", {"key", "a"}},
        {"", {}},
        {"key,a\r", {"key", "a\r"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationSerializer::ReadCsvLine(c.line), c.cells) << c.line;
}

TEST(LocalizationSerializer, KeepsLineFeedsInsideQuotesAndSplitsTheRest) {
    // The five lines are the header, the k row, the blank line, the k2 row and the empty rest
    // after the final line feed. The line feed inside quotes is turned into a backslash and an n,
    // so that the row stays on one line.
    const auto lines = LocalizationSerializer::SplitCsvLines(",English\nk,\"two\nlines\"\n\nk2,typed\\nbreak\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "k,\"two\\nlines\"");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "k2,typed\\nbreak\r");

    // Parsing turns both the converted line feed and the typed backslash-n into a real line feed.
    // The two blank lines add no entry, which leaves two values from five lines.
    const auto translations = LocalizationSerializer::ParseTranslations(lines);
    ASSERT_EQ(translations.size(), 1u);
    const auto& values = translations[0].second;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].second, "two\nlines");
    EXPECT_EQ(values[1].second, "typed\nbreak\r");
}

TEST(LocalizationSerializer, NamesHeaderLanguagesIgnoringCaseAndDropsRepeats) {
    // The first header cell sits above the keys and is ignored. "Klingon" matches no language and
    // becomes Unknown. "German\r" doesn't match either because of its carriage return, so it is a
    // second Unknown and is dropped as a repeat, just like the second "English".
    const auto languages = LocalizationSerializer::_HandleCsvFirstLine({"ignored", "english", "RUSSIAN", "Klingon",
                                                                        "English", "German\r"});
    const std::vector<SystemLanguage> expected = {SystemLanguage::English, SystemLanguage::Russian,
                                                  SystemLanguage::Unknown};
    EXPECT_EQ(languages, expected);
}

TEST(LocalizationSerializer, SkipsABrokenRowWithOneLogLineAndLoadsTheRest) {
    Testing::LogCapture log;
    // Rows are counted from 1 with the header included, so "broken" is row 3; it has three values
    // for two languages. The second "a" row is logged once per language and the first values stay:
    // English keeps a=1, not 5.
    const auto translations = LocalizationSerializer::ParseTranslations(
        LocalizationSerializer::SplitCsvLines(",English,Russian\na,1,2\nbroken,1,2,3\nb,3,4\na,5,6\n"));
    ASSERT_EQ(translations.size(), 2u);
    const OvLocalization::KeyValues english = {{"a", "1"}, {"b", "3"}};
    EXPECT_EQ(translations[0].second, english);
    EXPECT_EQ(log.Count("row 3 (key 'broken')"), 1);
    EXPECT_EQ(log.Count("key 'a' repeats in English"), 1);
    EXPECT_EQ(log.Count("key 'a' repeats in Russian"), 1);
}

TEST_F(LocalizationTable, WriterOutputReadsBackToTheSameTexts) {
    // The root has to be set before serializing: the test writes no table itself, and the look-ups
    // below read what SerealizeToCsv left there.
    Engine::Resources::SetRoot(dir.Path());
    OvLocalization::Translations translations = {
        {SystemLanguage::English, {{"plain", "Play"}, {"comma", "a, b"}, {"quote", "say \"hi\""}, {"lf", "one\ntwo"}}},
        {SystemLanguage::German, {{"plain", "Spielen"}, {"lf", "eins\nzwei"}}},
    };
    // The argument is changed in place: German starts with two keys and ends with the four that
    // English has, so the columns line up.
    const std::string csv = LocalizationSerializer::SerealizeToCsv(translations);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), ",English,German");
    // The missing German texts were added as empty.
    EXPECT_EQ(translations[1].second.size(), 4u);

    // Discards any table already in memory, so the texts below really come from the written file.
    LocalizationController::Unload();
    EXPECT_EQ(LocalizationController::GetLocalizedString("comma", SystemLanguage::English), "a, b");
    EXPECT_EQ(LocalizationController::GetLocalizedString("quote", SystemLanguage::English), "say \"hi\"");
    EXPECT_EQ(LocalizationController::GetLocalizedString("lf", SystemLanguage::German), "eins\nzwei");
    EXPECT_EQ(LocalizationController::Keys().size(), 4u);
}

TEST_F(LocalizationTable, LooksUpWithTheDefaultLanguageAsFallback) {
    // No default-language file is written, so the default is English. The trailing comma of
    // only_default gives no Russian cell, which makes that row equal to missing_second, where the
    // comma is left out.
    WriteTable(",English,Russian\nboth,Play,Играть\nempty,,Пусто\nonly_default,Shop,\nmissing_second,Back\n");
    struct Case {
        const char* key;
        SystemLanguage lang;
        SystemLanguage expectedLanguage;
        const char* expectedValue;
    };
    // A missing cell falls back to English, and so does German, which has no column. An empty cell
    // that exists is an answer of its own: "empty" in English stays empty. An unknown key reports
    // the default language with an empty value.
    const Case cases[] = {
        {"both", SystemLanguage::Russian, SystemLanguage::Russian, "Играть"},
        {"empty", SystemLanguage::English, SystemLanguage::English, ""},
        {"empty", SystemLanguage::Russian, SystemLanguage::Russian, "Пусто"},
        {"only_default", SystemLanguage::Russian, SystemLanguage::English, "Shop"},
        {"missing_second", SystemLanguage::Russian, SystemLanguage::English, "Back"},
        {"both", SystemLanguage::German, SystemLanguage::English, "Play"},
        {"nowhere", SystemLanguage::Russian, SystemLanguage::English, ""},
    };
    for (const Case& c : cases) {
        // The record names the language the text was really found in, so a caller can tell a
        // fallback from a direct hit.
        const auto record = LocalizationController::GetLocalized(c.key, c.lang);
        EXPECT_EQ(record.language, c.expectedLanguage) << c.key;
        EXPECT_EQ(record.key, c.key);
        EXPECT_EQ(record.value, c.expectedValue) << c.key;
    }
    EXPECT_FALSE(LocalizationController::IsExist("only_default", SystemLanguage::Russian));
    EXPECT_TRUE(LocalizationController::IsExist("empty", SystemLanguage::English));
}

TEST_F(LocalizationTable, AMissingTableIsLoggedAndEveryLookUpIsEmpty) {
    // The temporary folder holds no table at this point. A failed load must leave an empty
    // language list and still answer look-ups with empty text.
    Engine::Resources::SetRoot(dir.Path());
    LocalizationController::Unload();
    Testing::LogCapture log;
    EXPECT_EQ(LocalizationController::GetLocalizedString("txt_best", SystemLanguage::English), "");
    EXPECT_TRUE(log.Contains("Can't load langs.csv!"));
    EXPECT_TRUE(LocalizationController::Languages().empty());
}

TEST(LocalizationSerializer, ShippedTableHasEveryTextInEveryEnabledLanguage) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::LogCapture log;
    LocalizationController::Load();
    // Broken rows and repeated keys are logged during parsing, so an empty log shows that no row
    // was skipped or repeated.
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    const auto& languages = LocalizationController::Languages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front(), SystemLanguage::English);
    for (SystemLanguage lang : LanguageController::languagesEnabled()) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), lang), languages.end());
        for (const std::string& key : LocalizationController::Keys()) {
            // Both checks are needed. GetLocalizedString falls back to the default language, so a
            // missing translation would still give text; IsExist looks at the given language alone
            // but accepts an empty cell.
            EXPECT_TRUE(LocalizationController::IsExist(key, lang)) << key;
            EXPECT_FALSE(LocalizationController::GetLocalizedString(key, lang).empty()) << key;
        }
    }
    // Builds the keys txt_tutorial_message_01 to txt_tutorial_message_04, which must stay in the
    // table even if no other test mentions them.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(LocalizationController::IsExist("txt_tutorial_message_0" + std::to_string(n), SystemLanguage::English));
}

}  // namespace
