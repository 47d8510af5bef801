/*
 * Tests line wrapping, best-fit sizing and preferred sizes of text against the metrics of the font
 * actually loaded. Widths and heights are measured at run time instead of being written down, so
 * the expectations hold for whichever face is installed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::Text;

std::vector<std::string> Texts(const std::vector<Text::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can use the fonts
        // without checking them.
        if (!Engine::Fonts::Get(20).Valid()) GTEST_SKIP() << "no font face installed";
    }
    UiTesting::UiScene ui;
};

TEST_F(TextTest, WrapsAtSpacesBreaksLongWordsAndKeepsEmptyLines) {
    Engine::Font& font = Engine::Fonts::Get(20);
    // One unit of slack lets "one two" fit without depending on rounding, while "three" still has
    // to wrap.
    const float width = font.MeasureWidth("one two") + 1.0f;
    EXPECT_EQ(Texts(Text::WrapLines(font, "one two three", width)), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(Texts(Text::WrapLines(font, "one\n\ntwo", width)), (std::vector<std::string>{"one", "", "two"}));
    // A negative width turns wrapping off.
    EXPECT_EQ(Texts(Text::WrapLines(font, "one two three", -1.0f)), (std::vector<std::string>{"one two three"}));
    // Without spaces the word has to be cut; each piece must fit and hold something.
    for (const Text::Line& line : Text::WrapLines(font, "abcdefghijklmnopqrstuvwxyz", width)) {
        EXPECT_LE(line.width, width + 0.5f) << line.text;
        EXPECT_FALSE(line.text.empty());
    }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeAtWhichTheTextFits) {
    Text& text = ui.Rect("label", nullptr, {0, 0, 200, 40}).gameObject().AddComponent<Text>();
    text.SetText("Highscore 123456");
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(8);
    text.SetResizeTextMaxSize(60);
    const int size = text.FittedFontSize();
    EXPECT_LT(size, 60);
    EXPECT_GE(size, 8);
    Engine::Font& fitted = Engine::Fonts::Get(size);
    Engine::Font& larger = Engine::Fonts::Get(size + 1);
    auto fits = [&](Engine::Font& font) {
        const auto lines = Text::WrapLines(font, text.GetText(), 200.0f);
        // Half a unit of tolerance on the height of 40.
        return static_cast<float>(lines.size() * static_cast<std::size_t>(font.LineHeight())) <= 40.5f;
    };
    EXPECT_TRUE(fits(fitted));
    // Failing one size up proves that the fitted size is the largest, not merely one that fits.
    EXPECT_FALSE(fits(larger));
}

TEST_F(TextTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    Text& text = ui.Rect("label", nullptr, {0, 0, 100, 10}).gameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("one two three four");
    Engine::Font& font = Engine::Fonts::Get(20);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), font.MeasureWidth("one two three four"));
    const auto lines = text.LayoutLines();
    // Guards the height check below: with a single line it would not show that wrapping counts.
    EXPECT_GT(lines.size(), 1u);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), static_cast<float>(lines.size()) * static_cast<float>(font.LineHeight()));
}

}  // namespace
