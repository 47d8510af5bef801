#pragma once

#include <memory>
#include <string>

#include "engine/device/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// Border of a sliced sprite, in sprite pixels from each edge.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

// A region of a texture drawn as an image: its pixel rectangle, pivot and scale to world
// units. Immutable once made; shared by every renderer and image that shows it.
class Sprite {
public:
    // rect: texture pixels, origin at the texture's top-left corner. pivot: normalised within
    // the rectangle, (0, 0) its bottom-left corner, (0.5, 0.5) its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& Border() const { return border_; }
    // World units (pixel size / pixels per unit).
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // The rectangle in normalised texture coordinates (origin at the top-left).
    Rect UvRect() const;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
    std::string name_;
};

}  // namespace Engine
