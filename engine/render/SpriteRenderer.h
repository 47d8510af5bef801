#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode {
    Simple,  // the sprite at its own size (pixels / pixels per unit) times the transform's scale
    Sliced,  // stretched to Size with the corners kept (9-slice by the sprite's border)
    Tiled,   // repeated at its own size over Size, from the pivot outward
};

enum class SpriteTileMode { Continuous };

// Draws a sprite at its transform, tinted by a colour, around the sprite's pivot.
class SpriteRenderer final : public RenderComponent {
public:
    SpriteRenderer() { DisableFrameCalls(); }

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    // In simple mode the size follows the sprite.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode);
    SpriteTileMode TileMode() const { return tileMode_; }
    void SetTileMode(SpriteTileMode mode) { tileMode_ = mode; }
    // World units before the transform's scale; used by the sliced and tiled modes.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // The drawn rectangle's world bounds; empty without a sprite.
    Rect Bounds() const;
    Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

private:
    // The drawn rectangle in local units around the pivot.
    Rect LocalRect() const;

    std::shared_ptr<Engine::Sprite> sprite_;
    Engine::Color color_ = Engine::Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    SpriteTileMode tileMode_ = SpriteTileMode::Continuous;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace Engine
