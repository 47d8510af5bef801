/*
 * Opens one face at one pixel size through SDL_ttf, answers metric queries and packs glyph bitmaps
 * into atlas textures on demand. Glyph queries go through Lookup, which caches metrics per code
 * point; GetGlyphBitmap then has Rasterize trim the glyph, copy its alpha into the last page and
 * record its place there. MeasureWidth reads text through NextCodepoint and needs no bitmaps. The
 * constructor and destructor keep the count of live fonts that decides when the library may stop.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Engine {
namespace detail {
// Live fonts; the TTF library is shut down only when none is left (Fonts::Shutdown).
int liveFonts = 0;
// Calls TTF_Init only while the library is not running, so a single TTF_Quit undoes it. A failure
// is not remembered: the next font tries again.
bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error("Cannot start the font library: {}", TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace detail

namespace {
constexpr int Padding = 1;
}

Font::Font(const std::filesystem::path& file, int pixelSize) : pixelSize_(std::max(pixelSize, 1)) {
    // Counted before the early returns, because the destructor decrements even for a font that
    // failed to open.
    ++detail::liveFonts;
    if (file.empty() || !detail::EnsureTtf()) return;
    font_ = TTF_OpenFont(file.string().c_str(), pixelSize_);
    if (!font_) {
        Log::Error("Cannot open the font {}: {}", file.string(), TTF_GetError());
        return;
    }
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    lineHeight_ = TTF_FontLineSkip(font_);
    ascent_ = TTF_FontAscent(font_);
    descent_ = TTF_FontDescent(font_);
}

Font::~Font() {
    if (font_) TTF_CloseFont(font_);
    --detail::liveFonts;
}

// A code point whose metrics cannot be read is cached too, with advance 0. References stay valid
// as the cache grows, since unordered_map does not move its elements.
Glyph& Font::Lookup(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    g.codepoint = codepoint;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (font_ && TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = static_cast<float>(advance);
        g.bitmap = {static_cast<float>(minx), static_cast<float>(miny), static_cast<float>(maxx - minx),
                    static_cast<float>(maxy - miny)};
    }
    return glyphs_.emplace(codepoint, g).first->second;
}

const Glyph& Font::GetGlyph(char32_t codepoint) { return Lookup(codepoint); }

const Glyph& Font::GetGlyphBitmap(char32_t codepoint) {
    Glyph& g = Lookup(codepoint);
    if (!g.rasterized && font_) Rasterize(g);
    return g;
}

// Replaces the metric box with the trimmed pixel box but leaves the advance alone, so drawing a
// glyph does not change measured widths. The early exits leave page at -1 and the bitmap empty.
void Font::Rasterize(Glyph& g) {
    g.rasterized = true;  // tried once, whatever the outcome
    g.page = -1;
    g.uv = {};
    if (g.codepoint == U' ' || g.codepoint == U'\t') {
        g.bitmap = {};
        return;
    }
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(g.codepoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        g.bitmap = {};
        return;
    }
    // RGBA32 fixes the byte order in memory on any endianness, so alpha is at offset 3 of each
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        g.bitmap = {};
        return;
    }
    SDL_LockSurface(rgba);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    auto alpha = [&](int x, int y) { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch) + static_cast<std::size_t>(x) * 4 + 3]; };
    // Trim to the covered pixels.
    int c0 = rgba->w, c1 = 0, r0 = rgba->h, r1 = 0;
    // The box starts inverted with exclusive upper ends, so a glyph without covered pixels leaves
    // c1 and r1 at 0 and is caught below.
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alpha(x, y)) {
                c0 = std::min(c0, x);
                c1 = std::max(c1, x + 1);
                r0 = std::min(r0, y);
                r1 = std::max(r1, y + 1);
            }
    if (c1 <= c0 || r1 <= r0) {
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        g.bitmap = {};
        return;
    }
    const int w = c1 - c0, h = r1 - r0;
    // The rendered cell has the baseline at the ascent line and the pen origin at -minx when the
    // glyph reaches left of it.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font_, static_cast<Uint32>(g.codepoint), &minx, &maxx, &miny, &maxy, &advance);
    const int xstart = minx < 0 ? -minx : 0;
    // With ascent 20 and r1 = 24 the bottom edge lies at -4, four pixels below the baseline.
    g.bitmap = {static_cast<float>(c0 - xstart), static_cast<float>(ascent_ - r1), static_cast<float>(w),
                static_cast<float>(h)};

    const int pageSize = std::clamp(pixelSize_ * 8, 256, 2048);
    // A glyph too big for an empty page would be copied past its edge, so it gets no bitmap.
    if (w + 2 * Padding > pageSize || h + 2 * Padding > pageSize) {
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        g.bitmap = {};
        return;
    }
    // On a 256-pixel page with shelfX_ = 250, a glyph 8 wide needs 259, so a new shelf starts
    // below the tallest glyph of this one.
    if (pages_.empty() || shelfX_ + w + Padding > pageSize) {
        shelfX_ = Padding;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h + Padding > pageSize) {
        // White with zero alpha, because the copy below writes only the alpha byte.
        auto page = Texture2D::Create(pageSize, pageSize, Color{1.0f, 1.0f, 1.0f, 0.0f});
        page->SetName("font atlas");
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = Padding;
        shelfHeight_ = 0;
    }
    Texture2D& page = *pages_.back();
    auto dst = page.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dst[(static_cast<std::size_t>(shelfY_ + y) * static_cast<std::size_t>(pageSize) + static_cast<std::size_t>(shelfX_ + x)) * 4 + 3] =
                alpha(c0 + x, r0 + y);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    page.Apply();
    const float ps = static_cast<float>(pageSize);
    g.page = static_cast<int>(pages_.size()) - 1;
    g.uv = {static_cast<float>(shelfX_) / ps, static_cast<float>(shelfY_) / ps, static_cast<float>(w) / ps,
            static_cast<float>(h) / ps};
    shelfX_ += w + Padding;
    shelfHeight_ = std::max(shelfHeight_, h + Padding);
}

float Font::Kerning(char32_t previous, char32_t next) {
    if (!font_) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(next)));
}

float Font::MeasureWidth(std::string_view utf8) {
    if (!font_) return 0.0f;
    float width = 0.0f;
    char32_t previous = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodepoint(utf8, i);
        if (previous) width += Kerning(previous, cp);
        width += Lookup(cp).advance;
        previous = cp;
    }
    return width;
}

// The index must be below the text size; it moves at least one byte per call, so loops over text
// end. E2 82 AC gives 0x02, then 0x82, then U+20AC.
char32_t Font::NextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int length = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        if (i + static_cast<std::size_t>(k) >= s.size() || (byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            // Skips only the bytes accepted so far: in E2 82 41 the index moves by two and the 'A'
            // is decoded next.
            i += static_cast<std::size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    // Rejects values written longer than needed, such as C0 80 for 0, and surrogates; the whole
    // sequence is already consumed here.
    const bool overlong = (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

}  // namespace Engine
