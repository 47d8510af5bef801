/*
 * Builds the popup's object tree in code and registers the builder under the template path. Build
 * makes a canvas root, a full-screen panel and a centred box with texts, button and spinner, then
 * puts NoInternetPopup on the root and gives it a view over those parts. The button calls back
 * into the popup through a handle. The tree is returned with its panel hidden, which is the state
 * Show expects.
 */
#include "kit/NoInternetPopup/NoInternetPopupTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/NoInternetPopup/NoInternetPopup.h"
#include "kit/NoInternetPopup/UiNoInternetPopupView.h"
#include "kit/SafeZoneMover/UIRotate.h"

namespace OvKit {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The cast is unchecked, so it is valid just for objects created with
// CreateObjectWith<RectTransform>, as the ones here are.
RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A child centred on its parent's point `anchor`, of the given size in reference units.
GameObject& Child(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 size) {
    GameObject& object = parent.Scene().CreateObjectWith<RectTransform>(name, &parent.transform());
    RectTransform& rect = Rect(object);
    // With both anchors on the same point the rectangle does not stretch with its parent, so the
    // size delta below is its actual size.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
    return object;
}

Engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size,
                    int fontSize) {
    auto& label = Child(name, parent, anchor, size).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(Engine::Color::White());
    // Labels ignore the pointer, so a press on the word "Retry" reaches the button's image behind
    // it.
    label.SetRaycastTarget(false);
    return label;
}

GameObject& Build(Engine::Transform* parent) {
    // A parent decides the scene; without one the root goes into the active scene.
    Engine::Scene& scene = parent ? parent->gameObject().Scene() : Engine::Runtime::Current().ActiveScene();
    GameObject& root = scene.CreateObjectWith<RectTransform>("NoInternetPopup", parent);
    Engine::AddOverlayCanvas(root, {.sortingOrder = NoInternetPopupTemplate::SORTING_ORDER, .matchWidthOrHeight = 0.5f});

    // The panel covers the screen, so that nothing behind it takes the pointer.
    GameObject& panelObject = scene.CreateObjectWith<RectTransform>("Panel", &root.transform());
    Rect(panelObject).Stretch();
    auto& shade = panelObject.AddComponent<Engine::Image>();
    shade.SetSprite(Engine::ProceduralSprites::White());
    shade.SetColor({0.0f, 0.0f, 0.0f, 0.75f});
    // The group's alpha covers the panel with all its children, so one value fades the shade, box,
    // texts and button together.
    auto& group = panelObject.AddComponent<Engine::CanvasGroup>();

    GameObject& box = Child("Box", panelObject, {0.5f, 0.5f}, {860, 620});
    auto& boxImage = box.AddComponent<Engine::Image>();
    boxImage.SetSprite(Engine::ProceduralSprites::RoundedRect(64, 64, 24));
    // Sliced drawing stretches the middle of the small sprite and leaves the rounded corners in
    // shape at 860 by 620.
    boxImage.SetType(Engine::ImageType::Sliced);
    boxImage.SetColor(Engine::Color::FromHex(0x23263A));

    // Anchors are fractions of the 860 by 620 box, measured from the bottom left. The title's
    // centre is at 0.82 * 620 = 508 and the message's at 341, so they span about 463 to 553 and
    // 261 to 421 and do not touch. Check these sums when changing a size.
    Label(box, "Title", "No Internet Connection", {0.5f, 0.82f}, {780, 90}, 56);
    Label(box, "Message", "Please check your connection and try again.", {0.5f, 0.55f}, {760, 160}, 40);

    GameObject& retryObject = Child("RetryButton", box, {0.5f, 0.2f}, {420, 120});
    auto& retryImage = retryObject.AddComponent<Engine::Image>();
    retryImage.SetSprite(Engine::ProceduralSprites::RoundedRect(64, 64, 24));
    retryImage.SetType(Engine::ImageType::Sliced);
    retryImage.SetColor(Engine::Color::FromHex(0x3FA34D));
    auto& retry = retryObject.AddComponent<Engine::Button>();
    retry.SetTargetGraphic(&retryImage);
    Label(retryObject, "Label", "Retry", {0.5f, 0.5f}, {420, 120}, 48);

    // The centre is at 0.85 * 860 = 731, so the spinner spans 691 to 771. The button ends at 640,
    // which leaves both visible side by side.
    GameObject& spinner = Child("Spinner", box, {0.85f, 0.2f}, {80, 80});
    auto& spinnerImage = spinner.AddComponent<Engine::Image>();
    spinnerImage.SetSprite(Engine::ProceduralSprites::Circle(64));
    spinnerImage.SetType(Engine::ImageType::Filled);
    spinnerImage.SetFillMethod(Engine::ImageFillMethod::Radial360);
    // The missing quarter of the circle is what makes the rotation visible.
    spinnerImage.SetFillAmount(0.75f);
    spinnerImage.SetRaycastTarget(false);
    spinner.AddComponent<UIRotate>();
    spinner.SetActive(false);

    // The component sits on the root, not on the panel, because the view switches the panel off
    // when hiding and the popup's own object has to stay active.
    auto& popup = root.AddComponent<NoInternetPopup>();
    popup.SetView(std::make_unique<UiNoInternetPopupView>(group, retry, spinner));
    // The listener holds a handle instead of a reference, so a press after the popup has gone does
    // nothing.
    Engine::Handle<NoInternetPopup> handle(&popup);
    retry.onClick.AddPersistentListener(Engine::Action([handle] {
        if (NoInternetPopup* target = handle.Get()) target->Retry();
    }));
    group.SetAlpha(0.0f);
    // Show returns early while the panel is active, so a tree handed out with an active panel
    // could not be opened by it.
    panelObject.SetActive(false);
    return root;
}

}  // namespace

// Passes Build on without calling it, so no objects are created here.
void NoInternetPopupTemplate::EnsureRegistered() {
    if (!Engine::Templates::Has(PATH)) Engine::Templates::Register(PATH, Build);
}

}  // namespace OvKit
