/*
 * Builds the objects of the board in code and registers a builder for each under its template
 * path. RegisterBoardTemplates stores the lambdas; a builder runs when its template is called with
 * a parent and returns a complete new object. The builders share one pattern: Begin creates the
 * object switched off, children and components are added and wired, and the object is switched on
 * last. Templates refer to each other by path, as a brick does to its removal particle, so such an
 * effect is not built along with the object that names it.
 */
#include "game/Scenes/BoardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/ScreenWidgets.h"
#include "game/Scripts/AutoDestroyParticle.h"
#include "game/Scripts/BallPlus1.h"
#include "game/Scripts/BounceBonus.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/Coin.h"
#include "game/Scripts/CoinPlus1.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/HorizontalBonus.h"
#include "game/Scripts/LaserEffect.h"
#include "game/Scripts/PlusBonus.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/VerticalBonus.h"

namespace Ricolith {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;

// Pickup trigger radius in the object's own units (the object is scaled to its slot).
constexpr float kPickupRadius = 0.3f;
// Texture pixels of the drawn shapes.
constexpr int kShapePixels = 64;

using Widgets::AddSprite;
using Widgets::SceneOf;

// The object stays off until its builder has filled in the component fields, so components do not
// start with half of them unset. Every builder that calls this must end with SetActive(true), or
// its object stays hidden.
GameObject& Begin(Transform* parent, const char* name) {
    GameObject& o = SceneOf(parent).CreateObject(name, parent);
    o.SetActive(false);
    return o;
}

// A world-space label one unit across, centred on its parent.
Engine::Text& AddLabel(GameObject& parent, const std::string& text, int fontSize, Color color, int order) {
    Engine::Scene& scene = parent.Scene();
    Engine::RectTransform& rect = Widgets::WorldCanvas(scene, "Canvas", &parent.transform(), {1.0f, 1.0f}, order);
    GameObject& textObject = scene.CreateObjectWith<Engine::RectTransform>("Text", &rect);
    auto& textRect = static_cast<Engine::RectTransform&>(textObject.transform());
    // Anchors on opposite corners with a zero size delta stretch the text over its whole canvas,
    // so the canvas size alone decides the label's area.
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetSizeDelta({0.0f, 0.0f});
    auto& label = textObject.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFontStyle(Engine::FontStyle::Bold);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    return label;
}

Engine::CircleCollider2D& AddPickupTrigger(GameObject& o) {
    auto& trigger = o.AddComponent<Engine::CircleCollider2D>();
    trigger.SetRadius(kPickupRadius);
    trigger.SetIsTrigger(true);
    return trigger;
}

// Used by the builders of bricks and bonuses, so that they all name the same removal effect. Only
// its path is stored here.
Scripts::RowObject& AddRowObject(GameObject& o) {
    auto& rowObject = o.AddComponent<Scripts::RowObject>();
    rowObject._autoDestroyParticlePrefab = RemovalParticleTemplatePath;
    return rowObject;
}

GameObject& BuildRow(Transform* parent) {
    GameObject& o = Begin(parent, "Row");
    o.AddComponent<Scripts::Row>();
    o.SetActive(true);
    return o;
}

GameObject& BuildBrick(Transform* parent, const GameAssets& a) {
    GameObject& o = Begin(parent, "Brick");
    o.AddComponent<Tag>(Tag::BRICK);
    auto& body = o.AddComponent<Engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or forces, so the gravity scale set next does not
    // make the brick fall.
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body.SetGravityScale(1.0f);
    auto& box = o.AddComponent<Engine::BoxCollider2D>();
    // The box takes the same width constant as the sprite, so the edge that is hit agrees with the
    // drawn one. Change the two together.
    box.SetSize({BrickSpriteWidth, BrickSpriteWidth});
    GameObject& spriteObject = SceneOf(parent).CreateObject("Sprite", &o.transform());
    auto& sprite = AddSprite(spriteObject, Engine::ProceduralSprites::RoundedRect(kShapePixels, kShapePixels, 10),
                             Color::White(), 1);
    Engine::Text& label = AddLabel(o, "0", 40, Color{0.08f, 0.08f, 0.14f, 1.0f}, 2);
    auto& brick = o.AddComponent<Scripts::Brick>();
    // The component is given its own parts directly. They belong to this one object, since the
    // builder runs again for each brick, so no two bricks share a label or a collider.
    brick.spriteRenderer = &sprite;
    brick.lifeText = &label;
    brick._colorsSettings = a.colorsSettings;
    brick._colliders = {&box};
    AddRowObject(o);
    o.SetActive(true);
    return o;
}

GameObject& BuildPlus(Transform* parent) {
    GameObject& o = Begin(parent, "PlusBonus");
    AddPickupTrigger(o);
    GameObject& icon = SceneOf(parent).CreateObject("Icon", &o.transform());
    // The scale is on the child, so it shrinks the picture and leaves the pickup radius on the
    // root alone.
    icon.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    AddSprite(icon, Engine::ProceduralSprites::Get(Engine::SpriteShape::Plus, kShapePixels), Color{0.4f, 1.0f, 0.5f, 1.0f}, 1);
    auto& plus = o.AddComponent<Scripts::PlusBonus>();
    plus._ballPlus1Prefab = BallPlus1TemplatePath;
    AddRowObject(o);
    o.SetActive(true);
    return o;
}

GameObject& BuildCoin(Transform* parent) {
    GameObject& o = Begin(parent, "Coin");
    AddPickupTrigger(o);
    GameObject& icon = SceneOf(parent).CreateObject("Icon", &o.transform());
    icon.transform().SetLocalScale({0.45f, 0.45f, 1.0f});
    AddSprite(icon, Engine::ProceduralSprites::Get(Engine::SpriteShape::Coin, kShapePixels), Color{1.0f, 0.85f, 0.2f, 1.0f}, 1);
    auto& coin = o.AddComponent<Scripts::Coin>();
    coin._coinPlus1Prefab = CoinPlus1TemplatePath;
    AddRowObject(o);
    o.SetActive(true);
    return o;
}

// Builds both laser bonuses. The type parameter decides only which bonus component is added; name,
// icon and beam angle come from the caller and have to match it.
template <class Laser>
GameObject& BuildLaser(Transform* parent, const char* name, Engine::SpriteShape iconShape, float beamRotation) {
    GameObject& o = Begin(parent, name);
    AddPickupTrigger(o);
    GameObject& icon = SceneOf(parent).CreateObject("Icon", &o.transform());
    icon.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    AddSprite(icon, Engine::ProceduralSprites::Get(iconShape, kShapePixels), Color{1.0f, 0.35f, 0.35f, 1.0f}, 1);
    // The beam opens along its local x axis; across the whole field (in slot units).
    GameObject& beam = SceneOf(parent).CreateObject("Beam", &o.transform());
    beam.transform().SetLocalRotation(beamRotation);
    // The length is relative to the root, so it shrinks with the slot: at a slot scale of 0.5 the
    // 16 becomes 8 in the world. A smaller slot scale or a wider field may need a larger value.
    beam.transform().SetLocalScale({16.0f, 0.12f, 1.0f});
    auto& beamSprite = AddSprite(beam, Engine::ProceduralSprites::White(), Color{1.0f, 0.4f, 0.4f, 0.8f}, 3);
    // LaserEffect is added and given its beam before the bonus component, so it is already on the
    // object when the bonus arrives.
    auto& effect = o.AddComponent<Scripts::LaserEffect>();
    effect.laserSprite = &beamSprite;
    o.AddComponent<Laser>();
    AddRowObject(o);
    o.SetActive(true);
    return o;
}

// Takes the assets because the bonus needs the pointer and skin settings; the builders of the
// plus, the coin and the lasers do without them.
GameObject& BuildBounce(Transform* parent, const GameAssets& a) {
    GameObject& o = Begin(parent, "BounceBonus");
    AddPickupTrigger(o);
    GameObject& icon = SceneOf(parent).CreateObject("Icon", &o.transform());
    icon.transform().SetLocalScale({0.55f, 0.55f, 1.0f});
    AddSprite(icon, Engine::ProceduralSprites::Get(Engine::SpriteShape::Bounce, kShapePixels), Color{0.5f, 0.8f, 1.0f, 1.0f}, 1);
    auto& bounce = o.AddComponent<Scripts::BounceBonus>();
    bounce._pointerSettings = a.pointerSettings;
    bounce._skinSettings = a.skinSettings;
    AddRowObject(o);
    o.SetActive(true);
    return o;
}

GameObject& BuildRemovalParticle(Transform* parent) {
    GameObject& o = Begin(parent, "RowObjectParticle");
    auto& particles = o.AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSettings& s = particles.Settings();
    s.duration = 0.3f;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {1.0f, 2.5f};
    s.startSize = {0.05f, 0.1f};
    // One burst of 12 at time 0, which fits under the limit of 16.
    s.bursts = {{0.0f, 12}};
    s.maxParticles = 16;
    // The longest particle life is 0.45 seconds and all start at time 0, so 0.6 lets the last one
    // fade before the object goes. Raise this along with the lifetime.
    o.AddComponent<Scripts::AutoDestroyParticle>().time = 0.6f;
    o.SetActive(true);
    return o;
}

// Floating must be a component with a destroyTime field. Both floating labels come from here and
// differ in component, name and colour.
template <class Floating>
GameObject& BuildFloatingText(Transform* parent, const char* name, const char* text, Color color) {
    GameObject& o = Begin(parent, name);
    // Halves the whole object, so the label, one unit across, covers half a unit of its parent's
    // space.
    o.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // Order 20 lies well above the 2 of the brick labels, so the floating text is drawn over them.
    AddLabel(o, text, 50, color, 20);
    o.AddComponent<Floating>().destroyTime = 0.6f;
    o.SetActive(true);
    return o;
}

}  // namespace

void RegisterBoardTemplates(const GameAssets& assets) {
    using Engine::Templates;
    // The row path stands for the whole set: it is registered first, and once it is there the rest
    // is taken as done. A template added below is therefore covered by the same check.
    if (Templates::Has(RowTemplatePath)) return;
    // The lambdas keep this address and read it whenever a brick or bounce bonus is built, so the
    // assets must outlive the registrations. The static table behind GameAssets::Get does.
    const GameAssets* a = &assets;
    Templates::Register(RowTemplatePath, [](Transform* parent) -> GameObject& { return BuildRow(parent); });
    Templates::Register(BrickTemplatePath, [a](Transform* parent) -> GameObject& { return BuildBrick(parent, *a); });
    Templates::Register(PlusBonusTemplatePath, [](Transform* parent) -> GameObject& { return BuildPlus(parent); });
    Templates::Register(CoinTemplatePath, [](Transform* parent) -> GameObject& { return BuildCoin(parent); });
    Templates::Register(HorizontalBonusTemplatePath, [](Transform* parent) -> GameObject& {
        return BuildLaser<Scripts::HorizontalBonus>(parent, "HorizontalBonus", Engine::SpriteShape::LaserHorizontal, 0.0f);
    });
    Templates::Register(VerticalBonusTemplatePath, [](Transform* parent) -> GameObject& {
        // Turned by 90 degrees, the beam's long x axis stands upright; the horizontal bonus passes
        // 0 and keeps it level.
        return BuildLaser<Scripts::VerticalBonus>(parent, "VerticalBonus", Engine::SpriteShape::LaserVertical, 90.0f);
    });
    Templates::Register(BounceBonusTemplatePath, [a](Transform* parent) -> GameObject& { return BuildBounce(parent, *a); });
    Templates::Register(RemovalParticleTemplatePath,
                        [](Transform* parent) -> GameObject& { return BuildRemovalParticle(parent); });
    Templates::Register(BallPlus1TemplatePath, [](Transform* parent) -> GameObject& {
        return BuildFloatingText<Scripts::BallPlus1>(parent, "BallPlus1", "+1", Color{0.5f, 1.0f, 0.6f, 1.0f});
    });
    Templates::Register(CoinPlus1TemplatePath, [](Transform* parent) -> GameObject& {
        return BuildFloatingText<Scripts::CoinPlus1>(parent, "CoinPlus1", "+1", Color{1.0f, 0.85f, 0.2f, 1.0f});
    });
}

}  // namespace Ricolith
