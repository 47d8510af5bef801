/*
 * Pins how RemoteValueText turns text into numbers and booleans and a float back into text. The
 * parsers answer an optional, where nullopt marks a refused text, so a caller can tell it from a
 * real 0 or false. The second test repeats some conversions while the process uses a comma-decimal
 * locale.
 */
#include "sdk/RemoteConfig/RemoteValueText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>

namespace {

using MorvaneSDK::RemoteConfig::RemoteValueText;

TEST(RemoteValueText, IntegerAndFloatTexts) {
    // Outer spaces and one sign are accepted, but the whole text must be an integer. 2147483648 is
    // one above the largest 32-bit int and is refused, not wrapped.
    const std::vector<std::pair<const char*, std::optional<int>>> ints{{"7", 7},
                                                                       {" 7 ", 7},
                                                                       {"+12", 12},
                                                                       {"-3", -3},
                                                                       {"2.5", std::nullopt},
                                                                       {"seven", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"1e3", std::nullopt},
                                                                       {"2147483648", std::nullopt},
                                                                       {"--1", std::nullopt}};
    for (const auto& [text, expected] : ints)
        EXPECT_EQ(RemoteValueText::ParseInt(text), expected) << '"' << text << '"';

    // Either a dot or a comma may be the decimal point, but a comma never groups digits: "2,5" is
    // 2.5, while "1,000.5" is refused.
    const std::vector<std::pair<const char*, std::optional<float>>> floats{
        {"2.5", 2.5f},         {"2,5", 2.5f},         {" -1e3 ", -1000.0f},      {"+.5", 0.5f},
        {"75", 75.0f},         {"abc", std::nullopt}, {"1,000.5", std::nullopt}, {"", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}};
    for (const auto& [text, expected] : floats)
        EXPECT_EQ(RemoteValueText::ParseFloat(text), expected) << '"' << text << '"';

    EXPECT_EQ(RemoteValueText::ParseBooleanWord(" True "), true);
    EXPECT_EQ(RemoteValueText::ParseBooleanWord("FALSE"), false);
    EXPECT_EQ(RemoteValueText::ParseBooleanWord("yes"), std::nullopt);
    EXPECT_EQ(RemoteValueText::FloatText(2.5f), "2.5");
    EXPECT_EQ(RemoteValueText::FloatText(1000.0f), "1000");
}

// Swaps the classic roles of dot and comma without needing an installed system locale. The
// grouping string holds the character value 3, meaning groups of three digits.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A comma-decimal device language must not change what "2.5" or "1,5" mean.
TEST(RemoteValueText, TheProcessLocaleDoesNotChangeAParse) {
    // The locale takes ownership of the facet. This locale has no name, so the C library's locale
    // is set separately below.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Stops at the first locale the machine has; if none is installed, only the C++ locale differs
    // during the checks.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    EXPECT_EQ(RemoteValueText::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(RemoteValueText::ParseFloat("1,5"), 1.5f);
    EXPECT_EQ(RemoteValueText::FloatText(2.5f), "2.5");
    // A parser that honoured the grouping above would read this as 1000.
    EXPECT_EQ(RemoteValueText::ParseInt("1.000"), std::nullopt);
    // Both settings are process-wide and would carry over into later tests.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

}  // namespace
