/*
 * Factory helpers that assemble UI objects and sprite renderers from a few uniform parts. The UI
 * helpers start from Rect, which creates the object, then add components, lay the object out with
 * Place or Fill where a default makes sense, and return a reference for further setup. Larger
 * parts are composed of smaller ones: a text button is a rect, a sliced image and a label. A
 * layout set here is only a starting point, and a later Place overrides it.
 */
#include "game/Scenes/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GUIScripts/Buttons/ButtonClickAnimation.h"
#include "kit/Localizator/TextUILocalizator.h"
#include "kit/SafeZoneMover/SafeAreaAdjust.h"

namespace Ricolith::Widgets {

// An unchecked downcast: the transform must belong to an object created with a RectTransform, as
// Rect does. For a plain object the behaviour is undefined.
Engine::RectTransform& AsRect(Engine::Transform& transform) { return static_cast<Engine::RectTransform&>(transform); }

// A null parent selects the active scene of the current runtime, so a runtime must exist in that
// case.
Engine::Scene& SceneOf(Engine::Transform* parent) {
    return parent ? parent->gameObject().Scene() : Engine::Runtime::Current().ActiveScene();
}

// Sets no anchors or size, so the caller has to follow up with Place or Fill.
Engine::RectTransform& Rect(Engine::Scene& scene, const std::string& name, Engine::Transform* parent) {
    Engine::GameObject& o = scene.CreateObjectWith<Engine::RectTransform>(name, parent);
    return static_cast<Engine::RectTransform&>(o.transform());
}

// Both anchors get the same point, so the size delta is the real size and the position is the
// pivot's offset from that point. With anchor {0.5, 1}, pivot {0.5, 0.5}, position {0, -90} and
// height 100, the rect covers 40 to 140 units below the parent's top.
void Place(Engine::RectTransform& rect, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 position,
           Engine::Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void Fill(Engine::RectTransform& rect) { rect.Stretch(); }

// Returns the image without a layout. A radius of 0 or less sets no sprite and leaves a plain
// rectangle.
Engine::Image& Panel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, Engine::Color color,
                     int radius) {
    Engine::RectTransform& rect = Rect(scene, name, parent);
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    if (radius > 0) {
        // The sprite is two radii plus 8 pixels wide, so a straight strip remains between the
        // corners for slicing to stretch. Radius 28 gives 64 x 64.
        image.SetSprite(Engine::ProceduralSprites::RoundedRect(radius * 2 + 8, radius * 2 + 8, radius));
        image.SetType(Engine::ImageType::Sliced);
    }
    image.SetColor(color);
    return image;
}

Engine::Image& Icon(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, Engine::SpriteShape shape,
                    Engine::Color color, float size) {
    Engine::RectTransform& rect = Rect(scene, name, parent);
    Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    image.SetSprite(Engine::ProceduralSprites::Get(shape, 128));
    image.SetPreserveAspect(true);
    image.SetColor(color);
    // Keeps an icon placed on a button from taking the tap meant for that button.
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const std::string& text,
                    int size, Engine::Color color, Engine::FontStyle style, Engine::TextAnchor anchor) {
    Engine::RectTransform& rect = Rect(scene, name, parent);
    Fill(rect);
    auto& label = rect.gameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetFontStyle(style);
    label.SetColor(color);
    label.SetAlignment(anchor);
    // Text too long for its box runs past the edges and is neither wrapped nor cut, so callers
    // must choose a size and font that fit.
    label.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    label.SetRaycastTarget(false);
    return label;
}

Engine::Text& Caption(Engine::Scene& scene, Engine::Transform* parent, const std::string& text, Engine::Vector2 anchor,
                      Engine::Vector2 at, Engine::Vector2 size, int fontSize, Engine::Color color, Engine::FontStyle style) {
    // The text doubles as the object's name, with "Value" for captions that start empty. Place
    // then replaces the stretched layout that Label applied.
    Engine::Text& t = Label(scene, text.empty() ? "Value" : text, parent, text, fontSize, color, style);
    Place(AsRect(t.transform()), anchor, {0.5f, 0.5f}, at, size);
    return t;
}

Engine::Text& Localized(Engine::Scene& scene, Engine::Transform* parent, const char* key, const std::string& text,
                        Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 size, int fontSize,
                        Engine::Color color, Engine::FontStyle style) {
    // The key serves as the object's name as well as the localization key; the given text is the
    // initial content.
    Engine::Text& t = Label(scene, key, parent, text, fontSize, color, style);
    Place(AsRect(t.transform()), anchor, {0.5f, 0.5f}, at, size);
    t.gameObject().AddComponent<OvLocalization::TextUILocalizator>().SetKey(key);
    return t;
}

Engine::RectTransform& ScreenRoot(Engine::Scene& scene, const char* name, Engine::Transform* parent) {
    Engine::RectTransform& root = Rect(scene, name, parent);
    // Switched off first, so components added under the screen do not start until the caller
    // activates it.
    root.gameObject().SetActive(false);
    Fill(root);
    return root;
}

// Content that must reach the screen's edges, such as a backdrop, belongs on the parent and not in
// this rect.
Engine::RectTransform& SafeArea(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::RectTransform& safe = Rect(scene, "SafeArea", parent);
    Fill(safe);
    safe.gameObject().AddComponent<OvKit::SafeAreaAdjust>();
    return safe;
}

Engine::RectTransform& DialogPanel(Engine::Scene& scene, Engine::Transform* parent, Engine::Vector2 size,
                                   Engine::Vector2 at) {
    Engine::RectTransform& rect = AsRect(Panel(scene, "Panel", parent, Palette::Panel, 48).transform());
    Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return rect;
}

namespace {
// The shared last step of IconButton and TextButton. The background becomes the graphic that the
// button's state transitions act on; BackdropButton does not pass through here and so gets no
// click animation.
Engine::Button& MakeButton(Engine::GameObject& o, Engine::Image& background) {
    auto& button = o.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    o.AddComponent<ButtonClickAnimation>();
    return button;
}
}  // namespace

Engine::Button& IconButton(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           Engine::SpriteShape icon, Engine::Color background, float size) {
    Engine::RectTransform& rect = Rect(scene, name, parent);
    Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    image.SetSprite(Engine::ProceduralSprites::Circle(128));
    image.SetColor(background);
    // The icon takes 55% of the circle's diameter: a button of size 100 gets an icon of 55.
    Icon(scene, "Icon", &rect, icon, Palette::Text, size * 0.55f);
    return MakeButton(rect.gameObject(), image);
}

Engine::Button& TextButton(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           const std::string& text, Engine::Color background, Engine::Vector2 size, int fontSize) {
    Engine::RectTransform& rect = Rect(scene, name, parent);
    Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    // Half the height as radius gives fully rounded ends. A height of 130 gives radius 65 and a
    // 138 x 138 sprite; an odd height is truncated, so 75 gives 37.
    const int radius = static_cast<int>(size.y * 0.5f);
    image.SetSprite(Engine::ProceduralSprites::RoundedRect(radius * 2 + 8, radius * 2 + 8, radius));
    image.SetType(Engine::ImageType::Sliced);
    image.SetColor(background);
    // PlacedTextButton finds this child by the name "Label", as does the booster offer, so keep
    // the name in step with them.
    Label(scene, "Label", &rect, text, fontSize, Palette::Text);
    return MakeButton(rect.gameObject(), image);
}

Engine::Button& PlacedTextButton(Engine::Scene& scene, Engine::Transform* parent, const char* name, const char* key,
                                 const char* text, Engine::Color background, Engine::Vector2 anchor, Engine::Vector2 at,
                                 Engine::Vector2 size, int fontSize) {
    Engine::Button& b = TextButton(scene, name, parent, text, background, size, fontSize);
    Place(AsRect(b.transform()), anchor, {0.5f, 0.5f}, at, size);
    // The localizer goes on the label because that child, not the button, holds the Text.
    if (Engine::Transform* label = b.transform().Find("Label"))
        label->gameObject().AddComponent<OvLocalization::TextUILocalizator>().SetKey(key);
    return b;
}

Engine::SpriteRenderer& AddSprite(Engine::GameObject& o, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                                  int sortingOrder) {
    auto& r = o.AddComponent<Engine::SpriteRenderer>();
    // The pointer arrives by value and is moved on, which avoids another reference count change.
    r.SetSprite(std::move(sprite));
    r.SetColor(color);
    r.SetSortingOrder(sortingOrder);
    return r;
}

Engine::RectTransform& WorldCanvas(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                   Engine::Vector2 worldSize, int sortingOrder) {
    Engine::RectTransform& rect = Rect(scene, name, parent);
    auto& canvas = rect.gameObject().AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(sortingOrder);
    // Size is multiplied and scale divided by the same factor, so the canvas keeps worldSize in
    // its parent's space while its children are laid out in finer units. If the factor were 100, a
    // 2 x 3 canvas would measure 200 x 300 units at scale 0.01.
    rect.SetSizeDelta(worldSize * WorldCanvasUnits);
    rect.SetLocalScale({1.0f / WorldCanvasUnits, 1.0f / WorldCanvasUnits, 1.0f});
    rect.SetLocalPosition({0.0f, 0.0f, 0.0f});
    return rect;
}

Engine::Button& BackdropButton(Engine::Scene& scene, Engine::Transform* parent, Engine::Color color) {
    Engine::RectTransform& rect = Rect(scene, "Background", parent);
    Fill(rect);
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    auto& button = rect.gameObject().AddComponent<Engine::Button>();
    // With no transition the backdrop keeps its colour when it is pressed.
    button.SetTransition(Engine::SelectableTransition::None);
    return button;
}

}  // namespace Ricolith::Widgets
