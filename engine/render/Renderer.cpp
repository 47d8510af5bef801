/*
 * Turns shapes, sprites and text into one growing triangle list and hands it to the backend in
 * batches. Drawing methods call Reserve, which flushes when the texture changes or the batch is
 * full, then append vertices and indices counted from the base it returns; Flush passes them to
 * SubmitTriangles. Clearing, clip changes and screenshots flush first, so that queued triangles
 * land under the state they were drawn with. A frame starts with BeginFrame and needs a closing
 * Flush. Positions have y up while texture rows run down, so v is largest at the bottom corners.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

constexpr std::size_t MaxBatchVertices = 60000;
constexpr float Pi = 3.14159265358979f;

// Aims at about 6 pixels of rim per segment: radius 50 gives 314.2 / 6, rounded up to 53, while
// radius 5 is raised to 12 and radius 100 cut to 96. A requested count above 2 is used as it is.
int CircleSegments(float radius, int requested) {
    if (requested > 2) return requested;
    return std::clamp(static_cast<int>(std::ceil(2.0f * Pi * radius / 6.0f)), 12, 96);
}

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1), to the left of the direction of travel.
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

}  // namespace

Renderer::~Renderer() = default;

// Triangles still queued from the last frame are dropped, not drawn. The clip is lifted before the
// clear, so one left on the stack does not limit it.
void Renderer::BeginFrame(Color clear) {
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    clips_.clear();
    ApplyClip(nullptr);
    stats_ = {};
    ClearTarget(clear);
}

void Renderer::Clear(Color color) {
    // Triangles queued so far belong under the clear; left in the queue they would appear on top
    // of it.
    Flush();
    ClearTarget(color);
}

void Renderer::Flush() {
    if (vertices_.empty()) return;
    SubmitTriangles(batchTexture_, vertices_, indices_);
    stats_.batches += 1;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

// Returns the index the caller's first new vertex will have. Call it once before appending, with
// the full vertex count: a flush halfway would leave indices pointing at vertices already gone.
// With 59,998 vertices queued, a quad flushes first; a single call above the limit still goes out
// as one batch.
int Renderer::Reserve(const Texture2D* texture, int vertexCount, int /*indexCount*/) {
    if (!vertices_.empty() && (texture != batchTexture_ || vertices_.size() + static_cast<std::size_t>(vertexCount) > MaxBatchVertices))
        Flush();
    // Just the pointer is kept, so the texture must live until the batch is flushed.
    batchTexture_ = texture;
    const int base = static_cast<int>(vertices_.size());
    return base;
}

// The corners go round the quad and both triangles share the diagonal 0-2; with base 8 the indices
// are 8, 9, 10, 8, 10, 11.
void Renderer::Quad(const Texture2D* texture, const Vector2 p[4], const Vector2 uv[4], Color color) {
    const int base = Reserve(texture, 4, 6);
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Renderer::FillRect(const Rect& r, Color color) {
    const Vector2 p[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    FillQuad(p, color);
}

void Renderer::DrawRectOutline(const Rect& r, float width, Color color) {
    // Limits the width to half the shorter side. A 100 x 10 rectangle with width 8 gets 5: the
    // bottom and top bars meet and the side bars have no height.
    const float w = std::min({width, r.width * 0.5f, r.height * 0.5f});
    if (w <= 0.0f) return;
    FillRect({r.x, r.y, r.width, w}, color);
    FillRect({r.x, r.YMax() - w, r.width, w}, color);
    // The side bars run between the other two, so no corner is covered twice and a translucent
    // colour stays even.
    FillRect({r.x, r.y + w, w, r.height - 2.0f * w}, color);
    FillRect({r.XMax() - w, r.y + w, w, r.height - 2.0f * w}, color);
}

void Renderer::FillQuad(const Vector2 corners[4], Color color) {
    static constexpr Vector2 none[4] = {};
    Quad(nullptr, corners, none, color);
}

// A fan from the first point: five points give (0, 1, 2), (0, 2, 3), (0, 3, 4). A concave outline
// could be filled beyond its edge.
void Renderer::FillConvexPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    const int n = static_cast<int>(points.size());
    const int base = Reserve(nullptr, n, (n - 2) * 3);
    for (Vector2 p : points) vertices_.push_back({p, color, {}});
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void Renderer::FillCircle(Vector2 center, float radius, Color color, int segments) {
    if (radius <= 0.0f) return;
    const int n = CircleSegments(radius, segments);
    const int base = Reserve(nullptr, n + 1, n * 3);
    vertices_.push_back({center, color, {}});
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(n);
        vertices_.push_back({{center.x + radius * std::cos(a), center.y + radius * std::sin(a)}, color, {}});
    }
    for (int i = 0; i < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        // The modulo closes the circle: with n = 12, i = 11 joins rim points 11 and 0.
        indices_.push_back(base + 1 + (i + 1) % n);
    }
}

void Renderer::DrawCircleOutline(Vector2 center, float radius, float width, Color color, int segments) {
    if (radius <= 0.0f || width <= 0.0f) return;
    const int n = CircleSegments(radius, segments);
    // The stroke is centred on the radius: radius 10 with width 4 spans 8 to 12. A very wide
    // stroke stops at the centre and makes a disc.
    const float inner = std::max(0.0f, radius - width * 0.5f), outer = radius + width * 0.5f;
    const int base = Reserve(nullptr, 2 * n, 6 * n);
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 d{std::cos(a), std::sin(a)};
        vertices_.push_back({center + d * inner, color, {}});
        vertices_.push_back({center + d * outer, color, {}});
    }
    for (int i = 0; i < n; ++i) {
        // Inner and outer vertices alternate; a0 and a1 belong to this step, b0 and b1 to the
        // next, wrapping at the end.
        const int a0 = base + 2 * i, a1 = a0 + 1, b0 = base + 2 * ((i + 1) % n), b1 = b0 + 1;
        for (int k : {a0, a1, b1, a0, b1, b0}) indices_.push_back(k);
    }
}

void Renderer::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = (to - from).Normalized();
    // Equal end points give no direction, so nothing is drawn. Otherwise the ends are cut square
    // at the points, not extended.
    if (d == Vector2{} || width <= 0.0f) return;
    const Vector2 n = Perp(d) * (width * 0.5f);
    const Vector2 p[4] = {from - n, to - n, to + n, from + n};
    FillQuad(p, color);
}

void Renderer::DrawPolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
    const std::size_t n = points.size();
    if (n < 2 || width <= 0.0f) return;
    const int segments = static_cast<int>(closed ? n : n - 1);
    // An open line has no join at its two ends: 4 points give 3 segments and 2 joins, 18 vertices;
    // closed, 4 and 4, 28 vertices.
    const int joins = static_cast<int>(closed ? n : n - 2);
    const int base = Reserve(nullptr, segments * 4 + joins * 3, segments * 6 + joins * 3);
    int v = base;
    const float h = width * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const Vector2 a = points[static_cast<std::size_t>(i)], b = points[(static_cast<std::size_t>(i) + 1) % n];
        const Vector2 nn = Perp((b - a).Normalized()) * h;
        vertices_.push_back({a - nn, color, {}});
        vertices_.push_back({b - nn, color, {}});
        vertices_.push_back({b + nn, color, {}});
        vertices_.push_back({a + nn, color, {}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(v + k);
        v += 4;
    }
    // Bevel joins fill the wedge between neighbouring segments on the outer side.
    for (int j = 0; j < joins; ++j) {
        const std::size_t at = closed ? static_cast<std::size_t>(j) : static_cast<std::size_t>(j) + 1;
        const Vector2 p = points[at];
        const Vector2 prev = points[(at + n - 1) % n], next = points[(at + 1) % n];
        const Vector2 d0 = (p - prev).Normalized(), d1 = (next - p).Normalized();
        const float turn = Vector2::Cross(d0, d1);
        const Vector2 n0 = Perp(d0) * h, n1 = Perp(d1) * h;
        // The normals point left, so on a left turn the outer side is minus the normal. Going
        // right, then up, with h = 2 the wedge is p, p + (0, -2), p + (2, 0).
        const Vector2 o0 = turn > 0.0f ? p - n0 : p + n0;
        const Vector2 o1 = turn > 0.0f ? p - n1 : p + n1;
        vertices_.push_back({p, color, {}});
        vertices_.push_back({o0, color, {}});
        vertices_.push_back({o1, color, {}});
        // The winding differs between left and right turns, so a backend must not cull triangles
        // by winding.
        for (int k : {0, 1, 2}) indices_.push_back(v + k);
        v += 3;
    }
}

// Each segment's end vertices carry their own point's width and colour: widths 4 and 2 make a
// segment that tapers from 2 to 1 on either side of the line. Spans of different lengths draw
// nothing.
void Renderer::DrawPolyline(std::span<const Vector2> points, std::span<const float> widths,
                            std::span<const Color> colors, bool closed) {
    const std::size_t n = points.size();
    if (n < 2 || widths.size() != n || colors.size() != n) return;
    const int segments = static_cast<int>(closed ? n : n - 1);
    const int joins = static_cast<int>(closed ? n : n - 2);
    const int base = Reserve(nullptr, segments * 4 + joins * 3, segments * 6 + joins * 3);
    int v = base;
    for (int i = 0; i < segments; ++i) {
        const std::size_t ia = static_cast<std::size_t>(i), ib = (ia + 1) % n;
        const Vector2 a = points[ia], b = points[ib];
        const Vector2 dir = Perp((b - a).Normalized());
        const Vector2 na = dir * (widths[ia] * 0.5f), nb = dir * (widths[ib] * 0.5f);
        vertices_.push_back({a - na, colors[ia], {}});
        vertices_.push_back({b - nb, colors[ib], {}});
        vertices_.push_back({b + nb, colors[ib], {}});
        vertices_.push_back({a + na, colors[ia], {}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(v + k);
        v += 4;
    }
    for (int j = 0; j < joins; ++j) {
        const std::size_t at = closed ? static_cast<std::size_t>(j) : static_cast<std::size_t>(j) + 1;
        const Vector2 p = points[at];
        const Vector2 prev = points[(at + n - 1) % n], next = points[(at + 1) % n];
        const Vector2 d0 = (p - prev).Normalized(), d1 = (next - p).Normalized();
        const float turn = Vector2::Cross(d0, d1);
        // The same half width as the segment ends that meet here, so the wedge fits their corners.
        const float h = widths[at] * 0.5f;
        const Vector2 n0 = Perp(d0) * h, n1 = Perp(d1) * h;
        vertices_.push_back({p, colors[at], {}});
        vertices_.push_back({turn > 0.0f ? p - n0 : p + n0, colors[at], {}});
        vertices_.push_back({turn > 0.0f ? p - n1 : p + n1, colors[at], {}});
        for (int k : {0, 1, 2}) indices_.push_back(v + k);
        v += 3;
    }
}

// src is in texture pixels from the top left; corners run bottom-left, bottom-right, top-right,
// top-left. In a 64 x 64 texture, src {16, 0, 16, 32} gives u from 0.25 to 0.5 and v from 0 to
// 0.5.
void Renderer::DrawTexture(const Texture2D& texture, const Rect& src, const Vector2 corners[4], Color tint) {
    if (texture.Width() == 0 || texture.Height() == 0) return;
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    const float u0 = src.x / w, u1 = src.XMax() / w, v0 = src.y / h, v1 = src.YMax() / h;
    const Vector2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Quad(&texture, corners, uv, tint);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& local, const Affine2D& m, Color tint, bool flipX,
                          bool flipY) {
    const Texture2D* texture = sprite.Texture().get();
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return;
    const Rect uvr = sprite.UvRect();
    float u0 = uvr.x, u1 = uvr.XMax(), vTop = uvr.y, vBottom = uvr.YMax();
    // Flipping swaps texture coordinates alone, so the quad keeps its place.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const Vector2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.XMax(), local.y}),
                          m.Apply({local.XMax(), local.YMax()}), m.Apply({local.x, local.YMax()})};
    const Vector2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    Quad(texture, p, uv, tint);
}

// Cuts the sprite into 3 x 3 cells: the corners keep their scaled border size, the edges stretch
// one way and the centre both ways. Without a border it is a plain sprite.
void Renderer::DrawSpriteSliced(const Sprite& sprite, const Rect& local, float borderScale, const Affine2D& m,
                                Color tint) {
    const Texture2D* texture = sprite.Texture().get();
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return;
    const SpriteBorder& b = sprite.Border();
    if (b.IsZero()) {
        DrawSprite(sprite, local, m, tint);
        return;
    }
    const Rect& r = sprite.TextureRect();
    float l = b.left * borderScale, rt = b.right * borderScale, bt = b.bottom * borderScale, tp = b.top * borderScale;
    // Borders wider than the rectangle shrink together.
    if (l + rt > local.width && l + rt > 0.0f) {
        // Borders of 16 and 16 in a width of 24 give k = 0.75 and 12 each; the middle column then
        // has no width and the loop skips it.
        const float k = local.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (bt + tp > local.height && bt + tp > 0.0f) {
        const float k = local.height / (bt + tp);
        bt *= k;
        tp *= k;
    }
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const float xs[4] = {local.x, local.x + l, local.XMax() - rt, local.XMax()};
    const float ys[4] = {local.y, local.y + bt, local.YMax() - tp, local.YMax()};
    // The texture side uses the unscaled borders: a 64-pixel rect filling its texture, with
    // borders of 16, gives 0, 0.25, 0.75, 1.
    const float us[4] = {r.x / tw, (r.x + b.left) / tw, (r.XMax() - b.right) / tw, r.XMax() / tw};
    // Local rows go up; texture rows go down.
    const float vs[4] = {r.YMax() / th, (r.YMax() - b.bottom) / th, (r.y + b.top) / th, r.y / th};
    for (int row = 0; row < 3; ++row) {
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            const Vector2 p[4] = {m.Apply({xs[col], ys[row]}), m.Apply({xs[col + 1], ys[row]}),
                                  m.Apply({xs[col + 1], ys[row + 1]}), m.Apply({xs[col], ys[row + 1]})};
            const Vector2 uv[4] = {{us[col], vs[row]}, {us[col + 1], vs[row]}, {us[col + 1], vs[row + 1]},
                                   {us[col], vs[row + 1]}};
            Quad(texture, p, uv, tint);
        }
    }
}

void Renderer::DrawSpriteTiled(const Sprite& sprite, const Rect& local, Vector2 tile, Vector2 anchor,
                               const Affine2D& m, Color tint) {
    const Texture2D* texture = sprite.Texture().get();
    if (!texture || texture->Width() == 0 || texture->Height() == 0 || local.Empty()) return;
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    // The cells of a grid through anchor that touch local. For x from 0 to 25 with tile 10 and
    // anchor 0 these are cells 0, 1 and 2; the last is trimmed to 20 to 25 and shows the left half
    // of the sprite.
    const float kx0 = std::floor((local.x - anchor.x) / tile.x), kx1 = std::ceil((local.XMax() - anchor.x) / tile.x);
    const float ky0 = std::floor((local.y - anchor.y) / tile.y), ky1 = std::ceil((local.YMax() - anchor.y) / tile.y);
    // Beyond 10,000 cells the sprite is drawn once, stretched over local, which bounds the number
    // of quads.
    if ((kx1 - kx0) * (ky1 - ky0) > 10000.0f) {
        DrawSprite(sprite, local, m, tint);
        return;
    }
    const Rect uvr = sprite.UvRect();
    for (float ky = ky0; ky < ky1; ky += 1.0f) {
        const float cy0 = anchor.y + ky * tile.y;
        const float y0 = std::max(cy0, local.y), y1 = std::min(cy0 + tile.y, local.YMax());
        if (y1 <= y0) continue;
        const float fy0 = (y0 - cy0) / tile.y, fy1 = (y1 - cy0) / tile.y;
        // Fractions count up from the cell's bottom while v runs down, so they are taken off the
        // bottom row.
        const float vb = uvr.YMax() - fy0 * uvr.height, vt = uvr.YMax() - fy1 * uvr.height;
        for (float kx = kx0; kx < kx1; kx += 1.0f) {
            const float cx0 = anchor.x + kx * tile.x;
            const float x0 = std::max(cx0, local.x), x1 = std::min(cx0 + tile.x, local.XMax());
            if (x1 <= x0) continue;
            const float u0 = uvr.x + (x0 - cx0) / tile.x * uvr.width, u1 = uvr.x + (x1 - cx0) / tile.x * uvr.width;
            const Vector2 p[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
            const Vector2 uv[4] = {{u0, vb}, {u1, vb}, {u1, vt}, {u0, vt}};
            Quad(texture, p, uv, tint);
        }
    }
}

// Indices count from the caller's first vertex and are shifted by base here. A triangle with an
// index out of range is dropped whole, and one or two indices left over at the end are ignored.
void Renderer::DrawTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                             std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    const int base = Reserve(texture, static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < 0 || indices[i] >= count || indices[i + 1] < 0 || indices[i + 1] >= count ||
            indices[i + 2] < 0 || indices[i + 2] >= count)
            continue;
        for (std::size_t k = 0; k < 3; ++k) indices_.push_back(base + indices[i + k]);
    }
}

// Lays the text out on a single line along local x, starting at 0, with no handling of line
// breaks. Glyphs on different font pages use different textures, so a change of page starts a new
// batch.
void Renderer::DrawText(Font& font, std::string_view utf8, const Affine2D& m, Color color) {
    if (!font.Valid() || utf8.empty()) return;
    float pen = 0.0f;
    char32_t previous = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = Font::NextCodepoint(utf8, i);
        // Kerning belongs to a pair, so it is added before the second glyph is placed; the first
        // glyph has none.
        if (previous) pen += font.Kerning(previous, cp);
        previous = cp;
        const Glyph& g = font.GetGlyphBitmap(cp);
        if (g.rasterized && !g.bitmap.Empty() && g.page >= 0) {
            const Texture2D* page = font.Page(g.page).get();
            const Rect q{pen + g.bitmap.x, g.bitmap.y, g.bitmap.width, g.bitmap.height};
            const Vector2 p[4] = {m.Apply({q.x, q.y}), m.Apply({q.XMax(), q.y}), m.Apply({q.XMax(), q.YMax()}),
                                  m.Apply({q.x, q.YMax()})};
            const Vector2 uv[4] = {{g.uv.x, g.uv.YMax()}, {g.uv.XMax(), g.uv.YMax()}, {g.uv.XMax(), g.uv.y},
                                   {g.uv.x, g.uv.y}};
            Quad(page, p, uv, color);
        }
        // Outside the test above, so a glyph with an empty bitmap still moves the pen.
        pen += g.advance;
    }
}

void Renderer::DrawText(Font& font, std::string_view utf8, Vector2 origin, Color color) {
    DrawText(font, utf8, Affine2D::Translation(origin), color);
}

void Renderer::PushClip(const Rect& rect) {
    // Queued triangles were drawn under the old clip and must go out before it changes.
    Flush();
    // A nested clip can shrink the outer one but not widen it: 50 to 150 pushed inside 0 to 100
    // gives 50 to 100.
    clips_.push_back(clips_.empty() ? rect : Rect::Intersect(clips_.back(), rect));
    // The pointer leads into clips_, whose storage a later push may move, so a backend must not
    // keep it.
    ApplyClip(&clips_.back());
}

void Renderer::PopClip() {
    // A pop without a matching push does nothing.
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

Rect Renderer::CurrentClip() const {
    return clips_.empty() ? Rect{0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())} : clips_.back();
}

// The default for renderers that keep no pixels; SavePng then logs an error and returns false.
bool Renderer::ReadPixels(std::vector<std::uint8_t>&) { return false; }

bool Renderer::SavePng(const std::filesystem::path& file) {
    // Brings the queued triangles into the picture before it is read back.
    Flush();
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(rgba)) {
        Log::Error("Screenshot {}: this renderer keeps no pixels", file.string());
        return false;
    }
    // The surface uses rgba's memory without copying it, so rgba must outlive the surface and hold
    // Width() * Height() * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), Width(), Height(), 32, Width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    std::error_code ec;
    // An error here is not reported by itself; if the directory is missing, saving fails below and
    // is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("Screenshot {}: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
