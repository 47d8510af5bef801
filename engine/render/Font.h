#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device/Rect.h"
#include "engine/render/Texture2D.h"

struct _TTF_Font;

namespace Engine {

// One glyph of a font at its pixel size. Metrics in pixels, y up from the baseline.
struct Glyph {
    char32_t codepoint = 0;
    float advance = 0.0f;
    // Where the bitmap sits relative to the pen position on the baseline.
    Rect bitmap;
    // The bitmap in its atlas page, normalised (origin top-left); empty without a bitmap.
    Rect uv;
    int page = -1;
    bool rasterized = false;
};

// A font face at one pixel size, with a glyph atlas filled on demand. Measuring needs no
// renderer and no display; bitmaps are made only when text is drawn. Get fonts from Fonts.
// A font whose file could not be opened is not Valid: it measures 0 and draws nothing.
class Font {
public:
    Font(const std::filesystem::path& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Valid() const { return font_ != nullptr; }
    int PixelSize() const { return pixelSize_; }
    // Baseline-to-baseline distance, and the extent above (positive) and below (negative) the
    // baseline, in pixels.
    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }

    // Metrics only.
    const Glyph& GetGlyph(char32_t codepoint);
    // Metrics and bitmap (rasterised into an atlas page on first use).
    const Glyph& GetGlyphBitmap(char32_t codepoint);
    float Kerning(char32_t previous, char32_t next);
    // Width of one line of UTF-8 text (advances and kerning), in pixels.
    float MeasureWidth(std::string_view utf8);
    const std::shared_ptr<Texture2D>& Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Decodes the code point at index and moves index past it; U+FFFD for a bad sequence.
    static char32_t NextCodepoint(std::string_view text, std::size_t& index);

private:
    Glyph& Lookup(char32_t codepoint);
    void Rasterize(Glyph& glyph);

    _TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    // Shelf packing in the last page.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace Engine
