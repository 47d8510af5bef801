/*
 * Builds sprites from a texture region and converts that region to normalised texture coordinates.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

// A pixelsPerUnit of zero or less becomes 100, so Size() never divides by zero.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
    // Measured before the texture is moved away in the next statement; a null texture gives an
    // empty rectangle.
    const Rect whole = texture ? Rect{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                               : Rect{};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

// Divides by the texture size: the region (64, 32, 64, 32) of a 256x128 texture gives (0.25, 0.25,
// 0.25, 0.25). A null or zero-sized texture yields an empty rectangle, avoiding the division.
Rect Sprite::UvRect() const {
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return {};
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace Engine
