/*
 * Breaks a string into lines, picks a font size and draws the lines aligned in the rectangle.
 * Arrange is the shared step: it returns a cached layout or builds one with ArrangeAt, which calls
 * WrapLines and, for each paragraph, WrapParagraph. Layout queries run at scale 1 and drawing at
 * the target's scale; with one cache for both, they would keep evicting each other's result.
 * Layout sizes are in font pixels, so rectangle sizes are multiplied by the scale before they are
 * compared.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

// Half a pixel of slack so that rounding never drops a line that fits.
constexpr float kFitSlack = 0.5f;

// Greedy wrapping: words join the line while it still fits. With 5 pixels per character and
// maxWidth 20, "ab cde" measures 30, so "ab" is emitted and "cde" starts the next line. The space
// at a break is dropped.
void WrapParagraph(Font& font, std::string_view paragraph, float maxWidth, std::vector<Text::Line>& out) {
    if (maxWidth < 0.0f) {
        out.push_back({std::string(paragraph), font.MeasureWidth(paragraph)});
        return;
    }
    std::string line;
    std::size_t i = 0;
    bool any = false;
    // The bound includes the size itself, so an empty paragraph runs once and a trailing space
    // yields a last empty word.
    while (i <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', i);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(i, end - i);
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (font.MeasureWidth(candidate) <= maxWidth + kFitSlack || (line.empty() && word.empty())) {
            line = candidate;
        } else {
            if (!line.empty()) {
                out.push_back({line, font.MeasureWidth(line)});
                any = true;
            }
            line.clear();
            // A word wider than the line on its own breaks between characters.
            std::string piece;
            std::size_t k = 0;
            while (k < word.size()) {
                const std::size_t before = k;
                Font::NextCodepoint(word, k);
                const std::string next = piece + std::string(word.substr(before, k - before));
                // A piece takes at least one character even if that alone is too wide; otherwise
                // empty lines would be emitted. Stepping by code point keeps multi-byte characters
                // whole.
                if (!piece.empty() && font.MeasureWidth(next) > maxWidth + kFitSlack) {
                    out.push_back({piece, font.MeasureWidth(piece)});
                    any = true;
                    piece = std::string(word.substr(before, k - before));
                } else {
                    piece = next;
                }
            }
            // The rest of the word stays open, so following words can still join it.
            line = piece;
        }
        i = end + 1;
    }
    // A blank paragraph still yields one empty line and so keeps its height. If the text was
    // already emitted and only a trailing space was left over, no extra line is added.
    if (!line.empty() || !any) out.push_back({line, font.MeasureWidth(line)});
}

}  // namespace

std::vector<Text::Line> Text::WrapLines(Font& font, const std::string& text, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        WrapParagraph(font, paragraph, maxWidth, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Text::Layout Text::ArrangeAt(int fontSize, float pixelsPerUnit, float width) const {
    Layout layout;
    layout.fontSize = fontSize;
    // Whole pixels, at least 1: size 14 at scale 1.25 is 17.5 and becomes 18.
    layout.fontPixels =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)), 1, 1024);
    Font& font = Fonts::Get(fontStyle_, layout.fontPixels);
    layout.lineHeight = static_cast<float>(font.LineHeight()) * lineSpacing_;
    const float maxWidth = horizontalOverflow_ == HorizontalWrapMode::Wrap ? width * pixelsPerUnit : -1.0f;
    layout.lines = WrapLines(font, text_, maxWidth);
    return layout;
}

const Text::Layout& Text::Arrange(float pixelsPerUnit, Cache& cache) const {
    const RectTransform* rect = GetRectTransform();
    const Rect r = rect ? rect->GetRect() : Rect{};
    // The key must hold every input that ArrangeAt and the best-fit search read, or a change to it
    // would leave a stale layout. Alignment and vertical overflow are absent because they are
    // applied only when drawing. The returned reference lasts until the next rebuild of the same
    // cache.
    CacheKey key{text_,         fontSize_, bestFitMin_, bestFitMax_,  fontStyle_,
                 pixelsPerUnit, r.width,   r.height,    lineSpacing_, horizontalOverflow_ == HorizontalWrapMode::Wrap,
                 bestFit_};
    if (cache.valid && key == cache.key) return cache.layout;
    Layout layout;
    if (!bestFit_) {
        layout = ArrangeAt(fontSize_, pixelsPerUnit, r.width);
    } else {
        const int hi = std::max(bestFitMin_, bestFitMax_), lo = std::min(bestFitMin_, bestFitMax_);
        bool found = false;
        // Each size is laid out in full, since wrapping changes with it. If none fits, the layout
        // of the smallest size remains. A long word broken between characters still counts as
        // fitting.
        for (int size = hi; size >= lo && !found; --size) {
            layout = ArrangeAt(size, pixelsPerUnit, r.width);
            const float height = static_cast<float>(layout.lines.size()) * layout.lineHeight;
            bool fits = height <= r.height * pixelsPerUnit + kFitSlack;
            for (const Line& line : layout.lines) fits = fits && line.width <= r.width * pixelsPerUnit + kFitSlack;
            found = fits;
        }
    }
    cache.key = std::move(key);
    cache.layout = std::move(layout);
    cache.valid = true;
    return cache.layout;
}

std::vector<Text::Line> Text::LayoutLines() const {
    return Arrange(1.0f, layoutCache_).lines;
}

int Text::FittedFontSize() const { return Arrange(1.0f, layoutCache_).fontSize; }

float Text::PreferredWidth() const {
    // Uses the set font size, not the one best fit would choose.
    Font& font = Fonts::Get(fontStyle_, std::max(1, fontSize_));
    float widest = 0.0f;
    for (const Line& line : WrapLines(font, text_, -1.0f)) widest = std::max(widest, line.width);
    return widest;
}

float Text::PreferredHeight() const {
    const Layout& layout = Arrange(1.0f, layoutCache_);
    return static_cast<float>(layout.lines.size()) * layout.lineHeight;
}

void Text::DrawGraphic(const UiDrawContext& context) {
    const RectTransform* rect = GetRectTransform();
    const float ppu = context.pixelsPerUnit;
    if (!rect || text_.empty() || ppu <= 0.0f) return;
    const Layout& layout = Arrange(ppu, drawCache_);
    Font& font = Fonts::Get(fontStyle_, layout.fontPixels);
    if (!font.Valid()) return;

    const Rect r = rect->GetRect();
    const float width = r.width * ppu, height = r.height * ppu;
    std::size_t count = layout.lines.size();
    // Lines are dropped before the block is aligned, so alignment sees only those that remain:
    // three lines of 20 in a height of 50 become two.
    if (verticalOverflow_ == VerticalWrapMode::Truncate)
        while (count > 1 && static_cast<float>(count) * layout.lineHeight > height + kFitSlack) --count;
    const float block = static_cast<float>(count) * layout.lineHeight;
    // With height 100, a block of 40 and a fraction of 0.5, the block starts 30 below the top
    // edge. A block taller than the rectangle makes the difference negative and rises above it.
    const float top = r.YMax() * ppu - (height - block) * VerticalFractionFromTop(alignment_);
    // Positions below are in font pixels; the inner scale takes them back to canvas units before
    // the canvas transform applies.
    const Affine2D toTarget = context.localToTarget * Affine2D::Scale({1.0f / ppu, 1.0f / ppu});
    const Engine::Color color = Color() * context.tint;
    for (std::size_t i = 0; i < count; ++i) {
        const Line& line = layout.lines[i];
        // An empty line draws nothing but keeps its slot, as the baseline depends on the index.
        if (line.text.empty()) continue;
        const float x = r.XMin() * ppu + (width - line.width) * HorizontalFraction(alignment_);
        const float baseline = top - static_cast<float>(i) * layout.lineHeight - static_cast<float>(font.Ascent());
        context.renderer.DrawText(font, line.text, toTarget * Affine2D::Translation({x, baseline}), color);
    }
}

}  // namespace Engine
