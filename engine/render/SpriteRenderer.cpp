/*
 * Places a sprite in the world by its transform and passes it to the renderer method for its draw
 * mode. Drawing and bounds both start from LocalRect, so culling tests the same rectangle that is
 * drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

Affine2D LocalToWorld(const Transform& t) {
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    return Affine2D::TRS({p.x, p.y}, t.Rotation(), {s.x, s.y});
}

// Takes all four corners because rotation can make any of them the extreme: a unit square turned
// 45 degrees has bounds about 1.41 wide.
Rect BoundsOf(const Affine2D& m, const Rect& r) {
    const Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.XMax(), r.YMax()}),
                          m.Apply({r.x, r.YMax()})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& v : c) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

void SpriteRenderer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Sliced and tiled modes keep the size that was set.
    if (sprite_ && drawMode_ == SpriteDrawMode::Simple) size_ = sprite_->Size();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Leaving Simple replaces size_ with the sprite's own, so call SetSize after this. Switching
    // between Sliced and Tiled keeps it.
    if (mode != SpriteDrawMode::Simple && drawMode_ == SpriteDrawMode::Simple && sprite_) size_ = sprite_->Size();
    drawMode_ = mode;
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    const Vector2 size = drawMode_ == SpriteDrawMode::Simple ? sprite_->Size() : size_;
    const Vector2 pivot = sprite_->Pivot();
    // Puts the pivot at the local origin: size 2x1 with pivot (0.5, 0.5) gives (-1, -0.5, 2, 1).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::Bounds() const {
    if (!sprite_) return {};
    return BoundsOf(LocalToWorld(transform()), LocalRect());
}

Rect SpriteRenderer::WorldBounds() const { return Bounds(); }

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite_ || !sprite_->Texture() || color_.a <= 0.0f) return;
    const Affine2D toWorld = LocalToWorld(transform());
    const Rect local = LocalRect();
    if (!BoundsOf(toWorld, local).Overlaps(context.worldView)) return;
    const Affine2D m = context.worldToTarget * toWorld;
    switch (drawMode_) {
        case SpriteDrawMode::Simple:
            context.renderer.DrawSprite(*sprite_, local, m, color_, flipX_, flipY_);
            break;
        case SpriteDrawMode::Sliced:
            // Borders are in pixels, so this scale turns them into local units: 10 pixels at 100
            // per unit are 0.1.
            context.renderer.DrawSpriteSliced(*sprite_, local, 1.0f / sprite_->PixelsPerUnit(), m, color_);
            break;
        case SpriteDrawMode::Tiled:
            context.renderer.DrawSpriteTiled(*sprite_, local, sprite_->Size(), {0.0f, 0.0f}, m, color_);
            break;
    }
}

}  // namespace Engine
