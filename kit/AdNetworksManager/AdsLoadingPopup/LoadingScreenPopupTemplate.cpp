/*
 * Builds the ad-break popup's object tree in code and registers the builder under a path, from
 * which the popup is made on first use. Build creates the canvas, the panel with its box, title
 * and number, and the black screen, then hands the parts to a LoadingScreenPopup component that
 * switches them later.
 */
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopupTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"

namespace OvKit::AdNetworks {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
namespace Ui = Engine::UiBuild;

GameObject& Build(Engine::Transform* parent) {
    // Without a parent the popup goes into the scene that is active at the time of building.
    Engine::Scene& scene = parent ? parent->gameObject().Scene() : Engine::Runtime::Current().ActiveScene();
    GameObject& root = scene.CreateObjectWith<RectTransform>("LoadingScreenPopup", parent);
    Engine::AddOverlayCanvas(root, {.sortingOrder = LoadingScreenPopupTemplate::SORTING_ORDER, .matchWidthOrHeight = 0.5f});

    // The panel covers the screen, so that nothing behind it takes the pointer.
    GameObject& panel = Ui::Node("Panel", root);
    Ui::RectOf(panel).Stretch();
    Ui::Fill(panel, {0.0f, 0.0f, 0.0f, 0.8f}, 0);

    GameObject& box = Ui::Node("Box", panel);
    Ui::Frame(Ui::RectOf(box), {0.5f, 0.5f}, {0.5f, 0.5f}, {-380, -260}, {380, 260});
    Ui::Fill(box, Engine::Color::FromHex(0x23263A), 24);
    auto& title = Ui::Label(box, "Title", "Ad break", 56, Engine::Color::White(), Engine::FontStyle::Bold,
                            Engine::TextAnchor::MiddleCenter);
    Ui::Band(Ui::RectOf(title.gameObject()), 40, 100);

    GameObject& counter = Ui::Node("CounterPanel", box);
    Ui::Frame(Ui::RectOf(counter), {0.0f, 0.0f}, {1.0f, 1.0f}, {0, 40}, {0, -160});
    // The text starts empty; SetCount writes the number before the panel is first shown.
    auto& number = Ui::Label(counter, "Countdown", "", 160, Engine::Color::White(), Engine::FontStyle::Bold,
                             Engine::TextAnchor::MiddleCenter);
    Ui::RectOf(number.gameObject()).Stretch();

    // A child of the root beside the panel, not inside it, so each of the two can be switched
    // without the other.
    GameObject& black = Ui::Node("PanelBlack", root);
    Ui::RectOf(black).Stretch();
    Ui::Fill(black, Engine::Color::Black(), 0);

    // The component sits on the root, which is left active, while hiding only switches the panel
    // and the black screen off.
    auto& popup = root.AddComponent<LoadingScreenPopup>();
    popup.SetViews(&panel, &black, &counter, &number);
    panel.SetActive(false);
    black.SetActive(false);
    return root;
}

}  // namespace

void LoadingScreenPopupTemplate::EnsureRegistered() {
    // Find calls this each time, so the test turns every call after the first registration into a
    // no-op.
    if (!Engine::Templates::Has(PATH)) Engine::Templates::Register(PATH, Build);
}

}  // namespace OvKit::AdNetworks
