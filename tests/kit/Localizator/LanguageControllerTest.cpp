/*
 * Writes small resource files into a temporary folder, points the engine at them and checks which
 * language the controller reports, stores and announces. Setup is the common path: files,
 * resources root and device locale first, then a reset of the controller, then a listener that
 * counts changes in the fixture. Selected languages are checked both through the controller and
 * through the stored preference, so the two must agree. The table-driven tests call Setup again
 * for each row, which works because the controller can be reset within one process.
 */
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "kit/Localizator/LanguageController.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvLocalization::LanguageController;
using OvLocalization::SystemLanguage;
using L = SystemLanguage;

// A resources folder with the given default-language and enabled-languages texts (none: absent),
// and a device in the given locale.
class LanguageFixture : public ::testing::Test {
protected:
    // Files, root and locale must be in place before Reset, so that the controller's next read
    // sees this case and not the previous one. The listener is added after Reset for the same
    // reason.
    void Setup(std::optional<std::string> defaultText, std::optional<std::string> enabledText,
               const char* locale = "en_US.UTF-8") {
        const auto folder = dir.Path() / "OvLocalization";
        std::filesystem::create_directories(folder);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the controller can read it.
        if (defaultText) std::ofstream(folder / "languageSelected.txt") << *defaultText;
        if (enabledText) std::ofstream(folder / "languagesEnabled.json") << *enabledText;
        Engine::Resources::SetRoot(dir.Path());
        ::setenv("LC_ALL", locale, 1);
        LanguageController::Reset();
        LanguageController::AddLanguageChangedListener([this] { ++changes; });
    }
    // The fallback of -1 matches none of the languages expected here, so a choice that was not
    // stored can't pass as a stored one.
    static int Stored() { return Engine::PlayerPrefs::GetInt(LanguageController::PrefsKey, -1); }

    // Members are destroyed in reverse order, so the engine harness outlives both the kit state
    // and the folder.
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::TempDir dir;
    int changes = 0;
};

TEST_F(LanguageFixture, DefaultAndEnabledLanguagesFromTheirResources) {
    struct Case {
        std::optional<std::string> defaultText;
        std::optional<std::string> enabledText;
        L expectedDefault;
        std::vector<L> expectedEnabled;
    };
    // A trailing line feed after the number is accepted. Text that is no number, or no file, gives
    // English. With the enabled list absent or unparsable, the list holds just the default: "15"
    // alone gives German and {German}.
    const Case cases[] = {
        {"30\n", R"({"langs": [10, 30]})", L::Russian, {L::English, L::Russian}},
        {std::nullopt, std::nullopt, L::English, {L::English}},
        {"not a number", std::nullopt, L::English, {L::English}},
        {"15", std::nullopt, L::German, {L::German}},
        {"10", "{broken", L::English, {L::English}},
    };
    for (const Case& c : cases) {
        // Setup writes a file only when its text is given, so a file left by the previous row
        // would otherwise stand in for an absent one.
        std::filesystem::remove_all(dir.Path() / "OvLocalization");
        Setup(c.defaultText, c.enabledText);
        EXPECT_EQ(LanguageController::languageDefault(), c.expectedDefault) << c.defaultText.value_or("(absent)");
        EXPECT_EQ(LanguageController::languagesEnabled(), c.expectedEnabled) << c.enabledText.value_or("(absent)");
    }
}

// The first read with no stored choice: the device's language when enabled, else the default;
// either is stored. A stored choice is returned as it is, enabled or not.
TEST_F(LanguageFixture, FirstReadTakesTheSystemLanguageOnlyWhenEnabled) {
    struct Case {
        const char* locale;
        const char* enabled;
        std::optional<int> stored;
        L expected;
    };
    // Default is 10 (English) throughout. A German device gets German from [10, 15] but English
    // from [10, 30], and the unknown locale xx_XX also ends at English. In the last row the stored
    // 30 wins although [10, 15] lacks it.
    const Case cases[] = {
        {"de_DE.UTF-8", R"({"langs": [10, 15]})", std::nullopt, L::German},
        {"de_DE.UTF-8", R"({"langs": [10, 30]})", std::nullopt, L::English},
        {"ru_RU.UTF-8", R"({"langs": [10, 30]})", std::nullopt, L::Russian},
        {"xx_XX", R"({"langs": [10, 30]})", std::nullopt, L::English},
        {"de_DE.UTF-8", R"({"langs": [10, 15]})", 30, L::Russian},
    };
    for (const Case& c : cases) {
        // Each row needs empty preferences, because the first read stores its result and the next
        // row would then find a stored choice.
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored) Engine::PlayerPrefs::SetInt(LanguageController::PrefsKey, *c.stored);
        Setup("10", c.enabled, c.locale);
        EXPECT_EQ(LanguageController::languageSelected(), c.expected) << c.locale << " " << c.enabled;
        EXPECT_EQ(Stored(), static_cast<int>(c.expected)) << c.locale;
    }
}

TEST_F(LanguageFixture, SelectingFallsBackAndRaisesOneChange) {
    struct Case {
        const char* enabled;
        L select;
        L expected;
    };
    // Belarusian becomes Russian where Russian is enabled. Otherwise a language that is not
    // enabled gives the default, English, and when [14, 15] lacks the default too, the first
    // entry, 14 (French). The second row repeats the first and still expects a change.
    const Case cases[] = {
        {R"({"langs": [10, 30]})", L::Russian, L::Russian},
        {R"({"langs": [10, 30]})", L::Russian, L::Russian},
        {R"({"langs": [10, 30]})", L::Belarusian, L::Russian},
        {R"({"langs": [10, 15]})", L::Belarusian, L::English},
        {R"({"langs": [10, 15]})", L::French, L::English},
        {R"({"langs": [14, 15]})", L::English, L::French},
        {R"({"langs": [14, 15]})", L::Belarusian, L::French},
    };
    for (const Case& c : cases) {
        Setup("10", c.enabled);
        // Cleared after Setup so that the count covers ChangeLanguage alone. The expected 1 in
        // later rows also needs Reset to have dropped the listeners of earlier rows.
        changes = 0;
        LanguageController::ChangeLanguage(c.select);
        EXPECT_EQ(Stored(), static_cast<int>(c.expected)) << c.enabled << " select " << static_cast<int>(c.select);
        EXPECT_EQ(LanguageController::languageSelected(), c.expected);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(LanguageFixture, AnEmptyEnabledListBecomesTheDefaultLanguage) {
    // With default 15 the empty list acts as {German}, so a request for Russian ends at German and
    // still raises one change.
    Setup("15", R"({"langs": []})");
    LanguageController::ChangeLanguage(L::Russian);
    EXPECT_EQ(LanguageController::languageSelected(), L::German);
    EXPECT_EQ(LanguageController::languagesEnabled(), std::vector<L>{L::German});
    EXPECT_EQ(changes, 1);
}

// Russian and Ukrainian come back in their own script, while ChineseSimplified comes back as its
// enumerator name.
TEST(LanguageControllerNames, OwnNamesForRussianAndUkrainian) {
    EXPECT_EQ(LanguageController::GetLocalizedLanguageName(L::Russian), "Русский");
    EXPECT_EQ(LanguageController::GetLocalizedLanguageName(L::Ukrainian), "Українська");
    EXPECT_EQ(LanguageController::GetLocalizedLanguageName(L::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(LanguageController::SystemLanguageToInt(L::Hindi), 42);
}

}  // namespace
