#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {

// Shapes drawn in code where no image is shipped. All are white on transparent with soft
// (anti-aliased) edges, meant to be tinted by the colour of the renderer or image that shows
// them.
enum class SpriteShape {
    Square,
    Circle,
    Ring,
    RoundedRect,
    Plus,
    Coin,
    Arrow,           // pointing up
    LaserHorizontal, // a horizontal bar with bright core
    LaserVertical,
    Lightning,
    Bounce,          // a ball over a rebound chevron
    Pause,
    Gear,
    Cart,
    Play,
    Home,
    Video,           // an ad: a screen with a play mark
    Undo,
    Star,
    Close,
    Check,
};

// Made once per shape and size and cached for the process. Square sprites are one world unit
// across (pixels per unit = their pixel size), pivot at the centre.
class ProceduralSprites {
public:
    static std::shared_ptr<Sprite> Get(SpriteShape shape, int pixels = 128);
    static std::shared_ptr<Sprite> Circle(int diameterPixels = 128) { return Get(SpriteShape::Circle, diameterPixels); }
    // A 9-sliceable rounded rectangle: its border is the corner radius.
    static std::shared_ptr<Sprite> RoundedRect(int width = 64, int height = 64, int radius = 16);
    // A small opaque white square, one world unit across (flat bars and panels).
    static std::shared_ptr<Sprite> White();
    // Rasterises a shape into a new texture without caching it.
    static std::shared_ptr<Texture2D> Rasterize(SpriteShape shape, int width, int height);
    static void ClearCache();
};

}  // namespace Engine
