#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Fonts.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Sprite;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Ricolith::Widgets {

// The screens' palette.
namespace Palette {
inline constexpr Engine::Color Backdrop = Engine::Color::FromHex(0x0B0D1C, 0.96f);
inline constexpr Engine::Color Dim = Engine::Color::FromHex(0x05060E, 0.72f);
inline constexpr Engine::Color Panel = Engine::Color::FromHex(0x1E2248);
inline constexpr Engine::Color Bar = Engine::Color::FromHex(0x0E1024, 0.94f);
inline constexpr Engine::Color Text = Engine::Color::FromHex(0xF4F5FF);
inline constexpr Engine::Color Muted = Engine::Color::FromHex(0x9AA0C8);
inline constexpr Engine::Color Gold = Engine::Color::FromHex(0xF5C542);
inline constexpr Engine::Color Green = Engine::Color::FromHex(0x35C98A);
inline constexpr Engine::Color Blue = Engine::Color::FromHex(0x4F7DF3);
inline constexpr Engine::Color Red = Engine::Color::FromHex(0xE8573F);
inline constexpr Engine::Color Violet = Engine::Color::FromHex(0x7A5CE6);
inline constexpr Engine::Color Slate = Engine::Color::FromHex(0x343A6B);
}  // namespace Palette

// The rectangle of a UI object (every object the widgets make has one).
Engine::RectTransform& AsRect(Engine::Transform& transform);
// The scene a template builds into: its parent's, or the active scene at the root.
Engine::Scene& SceneOf(Engine::Transform* parent);

// A UI rectangle under parent; inactive when made at the root of a template.
Engine::RectTransform& Rect(Engine::Scene& scene, const std::string& name, Engine::Transform* parent);
// Places a rectangle: anchors (both at anchor), pivot, position and size, canvas units.
void Place(Engine::RectTransform& rect, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 position,
           Engine::Vector2 size);
void Fill(Engine::RectTransform& rect);

Engine::Image& Panel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, Engine::Color color,
                     int radius = 36);
Engine::Image& Icon(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, Engine::SpriteShape shape,
                    Engine::Color color, float size);
// A label filling parent (or placed afterwards).
Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const std::string& text,
                    int size, Engine::Color color, Engine::FontStyle style = Engine::FontStyle::Bold,
                    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter);

// A label of that size centred on `at` from its anchor, named after its text ("Value" when
// empty).
Engine::Text& Caption(Engine::Scene& scene, Engine::Transform* parent, const std::string& text, Engine::Vector2 anchor,
                      Engine::Vector2 at, Engine::Vector2 size, int fontSize, Engine::Color color,
                      Engine::FontStyle style = Engine::FontStyle::Bold);
// A caption whose text follows the localisation key (text shows until the first translation),
// named after the key.
Engine::Text& Localized(Engine::Scene& scene, Engine::Transform* parent, const char* key, const std::string& text,
                        Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 size, int fontSize,
                        Engine::Color color, Engine::FontStyle style = Engine::FontStyle::Bold);

// The root of a screen template: fills the canvas, inactive from the start, so that nothing of
// it wakes before the screen manager shows it.
Engine::RectTransform& ScreenRoot(Engine::Scene& scene, const char* name, Engine::Transform* parent);
// The part of a screen inside the safe area and above the banner.
Engine::RectTransform& SafeArea(Engine::Scene& scene, Engine::Transform* parent);
// A rounded dialog panel of that size centred on `at`.
Engine::RectTransform& DialogPanel(Engine::Scene& scene, Engine::Transform* parent, Engine::Vector2 size,
                                   Engine::Vector2 at = {0.0f, 0.0f});

// A round button with an icon, pressed-shrink animation.
Engine::Button& IconButton(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           Engine::SpriteShape icon, Engine::Color background, float size);
// A pill button with a short label and an optional icon before it.
Engine::Button& TextButton(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           const std::string& text, Engine::Color background, Engine::Vector2 size, int fontSize = 52);
// A text button of that size centred on `at` from its anchor, its label localised by key.
Engine::Button& PlacedTextButton(Engine::Scene& scene, Engine::Transform* parent, const char* name, const char* key,
                                 const char* text, Engine::Color background, Engine::Vector2 anchor, Engine::Vector2 at,
                                 Engine::Vector2 size, int fontSize = 52);
// World pieces.
// Canvas units per world unit of a world-space canvas.
inline constexpr float WorldCanvasUnits = 100.0f;
// A sprite renderer on o.
Engine::SpriteRenderer& AddSprite(Engine::GameObject& o, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                                  int sortingOrder);
// A world-space canvas of that size in world units, centred on its parent (at the world origin
// at the root); its rectangle is in canvas units.
Engine::RectTransform& WorldCanvas(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                   Engine::Vector2 worldSize, int sortingOrder);

// A full-rectangle invisible-but-hit button (a dimmed backdrop that closes its screen).
Engine::Button& BackdropButton(Engine::Scene& scene, Engine::Transform* parent, Engine::Color color);

}  // namespace Ricolith::Widgets
