#pragma once

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

enum class HorizontalWrapMode {
    // Lines break at spaces (inside a word only when the word alone is too wide).
    Wrap,
    Overflow,
};

enum class VerticalWrapMode {
    // Lines past the rectangle's bottom are dropped (the first line always stays).
    Truncate,
    Overflow,
};

// A label drawn with the engine's fonts (Fonts). FontSize is in canvas units: the glyphs are
// rasterised at the size they cover on the target, so text stays sharp at any canvas scale.
// '\n' breaks a line. With best fit the size is the largest from ResizeTextMaxSize down to
// ResizeTextMinSize at which every line fits the rectangle.
class Text : public Graphic, public ILayoutElement {
public:
    struct Line {
        std::string text;
        // Canvas units.
        float width = 0.0f;
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Engine::FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(Engine::FontStyle style) { fontStyle_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    // Multiplies the font's line height.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
    int ResizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size) { bestFitMin_ = size; }
    int ResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size) { bestFitMax_ = size; }

    // The lines as the rectangle lays them out at scale 1, and the font size best fit chose
    // (FontSize without it).
    std::vector<Line> LayoutLines() const;
    int FittedFontSize() const;

    // Breaks text into lines no wider than maxWidth (font pixels; negative: no limit).
    static std::vector<Line> WrapLines(Font& font, const std::string& text, float maxWidth);

    void DrawGraphic(const UiDrawContext& context) override;

    // The widest line unwrapped, and the height of the lines wrapped at the current width.
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

private:
    struct Layout {
        int fontPixels = 0;
        int fontSize = 0;
        float lineHeight = 0.0f;  // font pixels
        std::vector<Line> lines;  // widths in font pixels
    };
    struct CacheKey {
        std::string text;
        int fontSize = 0, bestFitMin = 0, bestFitMax = 0;
        Engine::FontStyle style = Engine::FontStyle::Regular;
        float pixelsPerUnit = 0.0f, width = 0.0f, height = 0.0f, lineSpacing = 0.0f;
        bool wrap = false, bestFit = false;
        bool operator==(const CacheKey&) const = default;
    };
    struct Cache {
        bool valid = false;
        CacheKey key;
        Layout layout;
    };
    // At this many target pixels per canvas unit; layout queries and drawing keep a cache each.
    const Layout& Arrange(float pixelsPerUnit, Cache& cache) const;
    Layout ArrangeAt(int fontSize, float pixelsPerUnit, float width) const;

    mutable Cache layoutCache_;
    mutable Cache drawCache_;

    std::string text_;
    int fontSize_ = 14;
    Engine::FontStyle fontStyle_ = Engine::FontStyle::Regular;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

}  // namespace Engine
