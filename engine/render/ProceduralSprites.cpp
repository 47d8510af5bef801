/*
 * Draws the built-in shapes as white textures whose alpha holds the shape, and caches the sprites
 * made from them. Each pixel centre becomes a point, signed distance functions joined by Union and
 * Subtract tell how far it lies from the outline, and Cover turns that into the alpha SetAlpha
 * stores. Get, RoundedRect and White look in one process-wide cache and build on a miss, while
 * Rasterize bypasses it. Sizes are clamped before they form a key, so requests that clamp alike
 * share a sprite.
 */
#include "engine/render/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

struct V {
    float x, y;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, float s) { return {a.x * s, a.y * s}; }
float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Length(V a) { return std::sqrt(Dot(a, a)); }

// Signed distances in the shape's normalised square [-1, 1] x [-1, 1], y up; negative inside.
float Circle(V p, V c, float r) { return Length(p - c) - r; }

// With half {1, 1} about the origin, (4, 5) gives d = (3, 4) and distance 5 to the corner; (0.5,
// 0) gives d = (-0.5, -1) and -0.5, set by the nearest side.
float Box(V p, V c, V half) {
    const V d{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
    const V outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return Length(outside) + std::min(std::max(d.x, d.y), 0.0f);
}

// Shrinks the box by r, then grows it by r: the extents stay, the corners become arcs. r must not
// exceed either half extent.
float RoundBox(V p, V c, V half, float r) { return Box(p, c, {half.x - r, half.y - r}) - r; }

// h is the nearest place along the segment, clamped so that the ends come out round. a and b must
// differ, or it is 0 / 0.
float Capsule(V p, V a, V b, float r) {
    const V pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
}

// d keeps the smallest squared distance to an edge; s flips at each edge crossed by a ray from p
// towards +x, so an odd count means inside. Either winding and concave outlines work, but
// neighbouring points must differ, since Dot(e, e) divides.
float Polygon(V p, const std::vector<V>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const V e = v[j] - v[i], w = p - v[i];
        const V b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // Each edge is half-open in y, so an outline passing through a vertex level with p is
        // counted once, not twice. All true is a rising edge to the right of p, all false a
        // falling one.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

V Rotate(V p, float degrees) {
    const float r = degrees * 0.017453292f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float Union(float a, float b) { return std::min(a, b); }
float Subtract(float a, float b) { return std::max(a, -b); }

// Coverage of a distance, given pixels per normalised unit.
float Cover(float d, float scale) { return std::clamp(0.5f - d * scale, 0.0f, 1.0f); }

// scale is pixels per normalised unit, so Cover fades an edge over one pixel: 1 at half a pixel
// inside, 0.5 on the outline, 0 at half a pixel outside. This runs once per pixel, hence the
// static vertex lists.
float Alpha(SpriteShape shape, V p, float scale) {
    switch (shape) {
        case SpriteShape::Square: return 1.0f;
        case SpriteShape::Circle: return Cover(Circle(p, {0, 0}, 1.0f), scale);
        case SpriteShape::Ring: return Cover(std::fabs(Length(p) - 0.8f) - 0.18f, scale);
        case SpriteShape::RoundedRect: return Cover(RoundBox(p, {0, 0}, {1.0f, 1.0f}, 0.35f), scale);
        case SpriteShape::Plus:
            return Cover(Union(RoundBox(p, {0, 0}, {0.8f, 0.22f}, 0.08f), RoundBox(p, {0, 0}, {0.22f, 0.8f}, 0.08f)), scale);
        case SpriteShape::Coin:
            return Cover(Subtract(Circle(p, {0, 0}, 0.95f), std::fabs(Length(p) - 0.7f) - 0.06f), scale);
        case SpriteShape::Arrow: {
            static const std::vector<V> head = {{-0.75f, 0.1f}, {0.75f, 0.1f}, {0.0f, 0.9f}};
            // The shaft reaches y = 0.15, past the head's base at 0.1, so no half-covered seam
            // shows where they meet.
            return Cover(Union(Polygon(p, head), Box(p, {0.0f, -0.35f}, {0.22f, 0.5f})), scale);
        }
        case SpriteShape::LaserHorizontal:
        case SpriteShape::LaserVertical: {
            const V q = shape == SpriteShape::LaserVertical ? V{p.y, p.x} : p;
            const float core = Cover(Capsule(q, {-0.85f, 0}, {0.85f, 0}, 0.14f), scale);
            const float glow = Cover(Capsule(q, {-0.85f, 0}, {0.85f, 0}, 0.34f), scale) * 0.45f;
            return std::max(core, glow);
        }
        case SpriteShape::Lightning: {
            static const std::vector<V> bolt = {{0.25f, 1.0f},  {-0.55f, -0.1f}, {-0.05f, -0.1f},
                                                {-0.3f, -1.0f}, {0.6f, 0.2f},    {0.08f, 0.2f}};
            return Cover(Polygon(p, bolt), scale);
        }
        case SpriteShape::Bounce: {
            const float ball = Circle(p, {0.0f, 0.38f}, 0.34f);
            const float chevron = Union(Capsule(p, {-0.7f, -0.2f}, {0.0f, -0.72f}, 0.12f),
                                        Capsule(p, {0.0f, -0.72f}, {0.7f, -0.2f}, 0.12f));
            return Cover(Union(ball, chevron), scale);
        }
        case SpriteShape::Pause:
            return Cover(Union(RoundBox(p, {-0.35f, 0}, {0.18f, 0.7f}, 0.06f), RoundBox(p, {0.35f, 0}, {0.18f, 0.7f}, 0.06f)),
                         scale);
        case SpriteShape::Gear: {
            float d = Circle(p, {0, 0}, 0.62f);
            // Turning the sample point back by 45 * k degrees equals turning the tooth forward, so
            // one box on the right makes all eight teeth.
            for (int k = 0; k < 8; ++k) d = Union(d, RoundBox(Rotate(p, -45.0f * static_cast<float>(k)), {0.75f, 0}, {0.2f, 0.16f}, 0.04f));
            return Cover(Subtract(d, Circle(p, {0, 0}, 0.28f)), scale);
        }
        case SpriteShape::Cart: {
            static const std::vector<V> basket = {{-0.8f, 0.5f}, {-0.55f, -0.2f}, {0.55f, -0.2f}, {0.8f, 0.5f}};
            float d = Polygon(p, basket);
            d = Union(d, Capsule(p, {-1.0f, 0.75f}, {-0.8f, 0.5f}, 0.07f));
            d = Union(d, Circle(p, {-0.4f, -0.55f}, 0.16f));
            d = Union(d, Circle(p, {0.4f, -0.55f}, 0.16f));
            return Cover(d, scale);
        }
        case SpriteShape::Play: {
            static const std::vector<V> tri = {{-0.6f, -0.8f}, {0.8f, 0.0f}, {-0.6f, 0.8f}};
            return Cover(Polygon(p, tri), scale);
        }
        case SpriteShape::Home: {
            static const std::vector<V> roof = {{-0.9f, 0.1f}, {0.9f, 0.1f}, {0.0f, 0.9f}};
            const float body = Union(Polygon(p, roof), Box(p, {0.0f, -0.4f}, {0.6f, 0.5f}));
            return Cover(Subtract(body, Box(p, {0.0f, -0.6f}, {0.18f, 0.3f})), scale);
        }
        case SpriteShape::Video: {
            static const std::vector<V> tri = {{-0.25f, -0.35f}, {0.4f, 0.0f}, {-0.25f, 0.35f}};
            return Cover(Subtract(RoundBox(p, {0, 0}, {0.9f, 0.65f}, 0.15f), Polygon(p, tri)), scale);
        }
        case SpriteShape::Undo: {
            float arc = std::fabs(Length(p) - 0.55f) - 0.13f;
            // In that quarter min(-x, y) is the distance to the nearer axis and positive, so the
            // max puts the ring's points outside.
            if (p.x < 0.0f && p.y > 0.0f) arc = std::max(arc, std::min(-p.x, p.y));  // open top-left quarter
            static const std::vector<V> head = {{0.0f, 0.95f}, {-0.45f, 0.55f}, {0.0f, 0.15f}};
            return Cover(Union(arc, Polygon(p, head)), scale);
        }
        case SpriteShape::Star: {
            static const std::vector<V> star = [] {
                std::vector<V> v;
                for (int i = 0; i < 10; ++i) {
                    // Ten points 36 degrees apart, starting straight up, alternate between the
                    // outer and inner radius. The shift down by 0.05 puts the top tip at 0.90 and
                    // the lowest two near -0.82.
                    const float a = (90.0f + 36.0f * static_cast<float>(i)) * 0.017453292f;
                    const float r = i % 2 == 0 ? 0.95f : 0.4f;
                    v.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
                }
                return v;
            }();
            return Cover(Polygon(p, star), scale);
        }
        case SpriteShape::Close:
            return Cover(Union(Capsule(p, {-0.65f, -0.65f}, {0.65f, 0.65f}, 0.14f),
                               Capsule(p, {-0.65f, 0.65f}, {0.65f, -0.65f}, 0.14f)),
                         scale);
        case SpriteShape::Check:
            return Cover(Union(Capsule(p, {-0.7f, 0.0f}, {-0.2f, -0.5f}, 0.13f),
                               Capsule(p, {-0.2f, -0.5f}, {0.75f, 0.55f}, 0.13f)),
                         scale);
    }
    return 0.0f;
}

struct Cache {
    std::map<std::pair<SpriteShape, int>, std::shared_ptr<Sprite>> shapes;
    std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> roundedRects;
    std::shared_ptr<Sprite> white;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The colour is white even at alpha 0, so blending neighbouring texels brings in no dark fringe.
// Adding 0.5 rounds to nearest: alpha 0.5 becomes 128.
void SetAlpha(Texture2D& t, int x, int y, float a) {
    auto px = t.Pixels();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.Width()) + static_cast<std::size_t>(x)) * 4;
    px[i] = px[i + 1] = px[i + 2] = 255;
    px[i + 3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::shared_ptr<Texture2D> ProceduralSprites::Rasterize(SpriteShape shape, int width, int height) {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    auto texture = Texture2D::Create(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float scale = std::min(w, h) * 0.5f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples pixel centres, with row 0 at the top while y points up: in a 4 x 4 texture
            // the first pixel is (-0.75, 0.75) and the last (0.75, -0.75).
            const V p{(static_cast<float>(x) + 0.5f) / w * 2.0f - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) / h * 2.0f};
            SetAlpha(*texture, x, y, Alpha(shape, p, scale));
        }
    texture->Apply();
    return texture;
}

std::shared_ptr<Sprite> ProceduralSprites::Get(SpriteShape shape, int pixels) {
    pixels = std::clamp(pixels, 1, 2048);
    // A miss leaves an empty slot here, and std::map does not move its elements, so the reference
    // stays valid. If drawing throws, the slot stays empty and the next call tries again.
    auto& slot = TheCache().shapes[{shape, pixels}];
    if (!slot) {
        auto texture = Rasterize(shape, pixels, pixels);
        slot = Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(pixels));
    }
    return slot;
}

std::shared_ptr<Sprite> ProceduralSprites::RoundedRect(int width, int height, int radius) {
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
    // At most half the shorter side, so that RoundBox gets a valid radius: 64 x 20 with radius 16
    // becomes 10.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto& slot = TheCache().roundedRects[{width, height, radius}];
    if (!slot) {
        auto texture = Texture2D::Create(width, height);
        const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const V p{static_cast<float>(x) + 0.5f - hw, hh - (static_cast<float>(y) + 0.5f)};
                SetAlpha(*texture, x, y, Cover(RoundBox(p, {0, 0}, {hw, hh}, static_cast<float>(radius)), 1.0f));
            }
        texture->Apply();
        const float r = static_cast<float>(radius);
        slot = Sprite::Create(texture, {0.5f, 0.5f}, 100.0f, SpriteBorder{r, r, r, r});
    }
    return slot;
}

std::shared_ptr<Sprite> ProceduralSprites::White() {
    auto& slot = TheCache().white;
    if (!slot) slot = Sprite::Create(Texture2D::Create(4, 4, Color::White()), {0.5f, 0.5f}, 4.0f);
    return slot;
}

// Drops just the cache's references: sprites held elsewhere stay alive, and the next request
// builds a new one.
void ProceduralSprites::ClearCache() { TheCache() = Cache{}; }

}  // namespace Engine
