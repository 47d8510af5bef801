/*
 * Draws a sprite, or a plain coloured quad without one, over the element's rectangle. DrawGraphic
 * first settles the rectangle through DrawnRect, then picks one path: partly filled, solid, sliced
 * or simple. Partial fills either cut the rectangle and the texture area together or build a
 * triangle fan around the centre. Geometry is worked out in local units and passes through the
 * context's localToTarget on its way to the renderer.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

void Corners(const Affine2D& m, const Rect& r, Vector2 out[4]) {
    out[0] = m.Apply({r.XMin(), r.YMin()});
    out[1] = m.Apply({r.XMax(), r.YMin()});
    out[2] = m.Apply({r.XMax(), r.YMax()});
    out[3] = m.Apply({r.XMin(), r.YMax()});
}

// The point where a ray from the centre of the unit square at this angle leaves it.
Vector2 SquareEdgePoint(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // Stretches the direction until its larger component is a half: 0 degrees gives (1, 0.5) and
    // 45 degrees gives (1, 1). The larger of the two is at least about 0.7, so the division is
    // sound at any angle.
    const float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// Texture pixels per canvas unit, as a ratio of the sprite's density to the root canvas scaler's:
// 200 against 100 gives 2, so a sprite 256 pixels wide has a native width of 128. Both default to
// 100.
float Image::PixelsPerUnit() const {
    float reference = 100.0f;
    if (const Canvas* canvas = GetCanvas())
        if (const auto* scaler = canvas->RootCanvas()->GetComponent<CanvasScaler>())
            reference = scaler->ReferencePixelsPerUnit();
    const float spritePpu = sprite_ ? sprite_->PixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

Vector2 Image::NativeSize() const {
    if (!sprite_) return {};
    const float ppu = PixelsPerUnit();
    return ppu > 0.0f ? sprite_->TextureRect().Size() / ppu : Vector2{};
}

void Image::SetNativeSize() {
    if (RectTransform* rect = GetRectTransform(); rect && sprite_) {
        const Vector2 size = NativeSize();
        // The anchors are brought together so that the size delta becomes the full size, not an
        // addition to a stretched span.
        rect->SetAnchorMax(rect->AnchorMin());
        rect->SetSizeDelta(size);
    }
}

// Needs a RectTransform, which DrawGraphic checks for before calling.
Rect Image::DrawnRect() const {
    const RectTransform* rect = GetRectTransform();
    Rect r = rect->GetRect();
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return r;
    const Vector2 size = sprite_->TextureRect().Size();
    if (size.x <= 0.0f || size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = size.x / size.y;
    const Vector2 pivot = rect->Pivot();
    // The rectangle is too wide for the sprite, so the width shrinks and the pivot decides where
    // the spare space goes. A square sprite in 200 by 100 with pivot 0.5 is drawn 100 wide, moved
    // 50 to the right.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::DrawGraphic(const UiDrawContext& context) {
    if (!GetRectTransform()) return;
    const Rect local = DrawnRect();
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    const Engine::Color color = Color() * context.tint;
    // A full image takes the ordinary paths below, and an empty one draws nothing.
    if (type_ == ImageType::Filled && fillAmount_ < 1.0f) {
        if (fillAmount_ > 0.0f) DrawFilled(context, local, color);
        return;
    }
    if (!sprite_ || !sprite_->Texture()) {
        Vector2 corners[4];
        Corners(context.localToTarget, local, corners);
        context.renderer.FillQuad(corners, color);
        return;
    }
    if (type_ == ImageType::Sliced && !sprite_->Border().IsZero()) {
        // A larger multiplier makes the borders thinner: a ppu of 2 draws a border pixel half a
        // unit wide.
        const float ppu = PixelsPerUnit() * pixelsPerUnitMultiplier_;
        context.renderer.DrawSpriteSliced(*sprite_, local, ppu > 0.0f ? 1.0f / ppu : 1.0f, context.localToTarget,
                                          color);
        return;
    }
    context.renderer.DrawSprite(*sprite_, local, context.localToTarget, color);
}

void Image::DrawFilled(const UiDrawContext& context, const Rect& local, Engine::Color color) {
    if (fillMethod_ == ImageFillMethod::Radial360) {
        DrawRadial(context, local, color);
        return;
    }
    const float a = fillAmount_;
    Rect part = local;
    Rect source = sprite_ ? sprite_->TextureRect() : Rect{};
    if (fillMethod_ == ImageFillMethod::Horizontal) {
        // Rectangle and source shrink by the same fraction, so the picture is uncovered rather
        // than squeezed. At 0.25 from the right, a width of 200 becomes 50 starting at 150, and 64
        // source pixels become the last 16.
        part.width = local.width * a;
        const float sourceWidth = source.width * a;
        if (fillOrigin_ == 1) {
            part.x = local.XMax() - part.width;
            source.x = source.XMax() - sourceWidth;
        }
        // Set last, because XMax above must still see the full source width.
        source.width = sourceWidth;
    } else {
        part.height = local.height * a;
        const float sourceHeight = source.height * a;
        // Texture rows go down: the bottom of the picture is the end of its rows.
        if (fillOrigin_ == 1)
            part.y = local.YMax() - part.height;
        else
            source.y = source.YMax() - sourceHeight;
        source.height = sourceHeight;
    }
    Vector2 corners[4];
    Corners(context.localToTarget, part, corners);
    if (sprite_ && sprite_->Texture())
        context.renderer.DrawTexture(*sprite_->Texture(), source, corners, color);
    else
        context.renderer.FillQuad(corners, color);
}

void Image::DrawRadial(const UiDrawContext& context, const Rect& local, Engine::Color color) {
    static constexpr float kOriginAngles[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // Angles run counterclockwise from the right, so origins 0 to 3 are bottom, right, top and
    // left. The unsigned remainder keeps any other value, even a negative one, inside the table.
    const float start = kOriginAngles[static_cast<unsigned>(fillOrigin_) % 4u];
    const float sweep = 360.0f * fillAmount_;
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float end = start + direction * sweep;

    std::vector<float> angles{start};
    // Every square corner the sweep passes gets a point, so each fan triangle spans one side.
    float corner = fillClockwise_ ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                                  : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    if (corner == start) corner += direction * 90.0f;
    // A clockwise half fill from the bottom runs from 270 to 90 and passes corners 225 and 135,
    // which makes three triangles. The strict comparison keeps a corner lying exactly on the end
    // angle from being added twice.
    while (fillClockwise_ ? corner > end : corner < end) {
        angles.push_back(corner);
        corner += direction * 90.0f;
    }
    angles.push_back(end);

    const Texture2D* texture = sprite_ ? sprite_->Texture().get() : nullptr;
    const Rect uv = sprite_ ? sprite_->UvRect() : Rect{};
    // Maps a point of the unit square to both the rectangle and the texture, with v flipped
    // because texture rows go down.
    auto vertex = [&](Vector2 n) {
        const Vector2 p{local.x + n.x * local.width, local.y + n.y * local.height};
        return RenderVertex{
            context.localToTarget.Apply(p), color, {uv.x + n.x * uv.width, uv.y + (1.0f - n.y) * uv.height}};
    };
    std::vector<RenderVertex> vertices{vertex({0.5f, 0.5f})};
    std::vector<int> indices;
    for (float angle : angles) vertices.push_back(vertex(SquareEdgePoint(angle)));
    // Vertex 0 is the centre, and each triangle joins it to two neighbouring edge points.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    context.renderer.DrawTriangles(texture, vertices, indices);
}

}  // namespace Engine
