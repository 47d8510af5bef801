/*
 * Builds the consent panel in code and reports the user's choice once. Open lays out the sheet,
 * the scrolling list of switches and the three buttons, and keeps handles to the switches in the
 * banner component. A button press reads the switches through Current, adjusts the result for
 * accepting or denying, and passes it to Finish, which destroys the panel and calls the answer
 * callback. answered_ is shared by Finish and Close, so whichever comes first decides and a later
 * press has no effect.
 */
#include "platform/ConsentManagement/FirstLayerBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuild.h"
#include "platform/ConsentManagement/Ruleset.h"

namespace Platform::ConsentManagement {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::UiBuild::Band;
using Engine::UiBuild::Fill;
using Engine::UiBuild::Frame;
using Engine::UiBuild::Label;
using Engine::UiBuild::Node;
using Engine::UiBuild::RectOf;

constexpr Color SheetColor = Color::FromHex(0xFFFFFF);
constexpr Color Ink = Color::FromHex(0x1B1D2A);
constexpr Color Muted = Color::FromHex(0x5B6075);
constexpr Color Accent = Color::FromHex(0x2F6FD6);
constexpr Color SwitchOff = Color::FromHex(0xC4C8D4);
constexpr Color Divider = Color::FromHex(0xE3E5EC);
constexpr Color Shade = Color::FromHex(0x000000, 0.55f);

// Canvas units.
constexpr float RowHeight = 112.0f;
constexpr float HeadingHeight = 76.0f;
constexpr float Margin = 36.0f;
constexpr float SwitchWidth = 124.0f;
constexpr float SwitchHeight = 66.0f;
// The knob leaves (66 - 54) / 2 = 6 units of the track visible above and below it.
constexpr float KnobSize = 54.0f;
// The sheet covers the lower part of the safe area.
constexpr float SheetTop = 0.82f;

// A pill switch at the right end of a row; its knob follows the state.
Engine::Toggle& Switch(GameObject& row, bool on, bool locked) {
    GameObject& track = Node("Switch", row);
    RectTransform& rect = RectOf(track);
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetAnchoredPosition({-Margin, 0.0f});
    rect.SetSizeDelta({SwitchWidth, SwitchHeight});
    auto& background = Fill(track, SwitchOff, 33);

    GameObject& onObject = Node("On", track);
    RectOf(onObject).Stretch();
    auto& onImage = Fill(onObject, locked ? Accent.WithAlpha(0.45f) : Accent, 33);
    // The coloured overlay and the knob let the pointer through, so it lands on the track, which
    // carries the Toggle.
    onImage.SetRaycastTarget(false);

    GameObject& knob = Node("Knob", track);
    RectTransform& knobRect = RectOf(knob);
    knobRect.SetPivot({0.5f, 0.5f});
    knobRect.SetSizeDelta({KnobSize, KnobSize});
    auto& knobImage = knob.AddComponent<Image>();
    knobImage.SetSprite(Engine::ProceduralSprites::Circle(64));
    knobImage.SetColor(SheetColor);
    knobImage.SetRaycastTarget(false);

    auto& toggle = track.AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&onImage);
    // The listener holds a handle and not a reference, so a state change after the knob is gone
    // does nothing.
    const Engine::Handle<RectTransform> knobHandle(&knobRect);
    auto place = [knobHandle](bool isOn) {
        if (RectTransform* k = knobHandle.Get()) {
            // The knob's centre sits half the switch height, 33 units, from the end it rests at.
            // On the 124-unit track that is 33 from the left when off and 91 when on.
            const float x = isOn ? 1.0f : 0.0f;
            k->SetAnchors({x, 0.5f}, {x, 0.5f});
            k->SetAnchoredPosition({isOn ? -SwitchHeight / 2 : SwitchHeight / 2, 0.0f});
        }
    };
    // The first state is set silently and before the listener exists, so place has to be called by
    // hand to put the knob right.
    toggle.SetIsOnWithoutNotify(on);
    place(on);
    toggle.onValueChanged.AddPersistentListener(Engine::Delegate<void(bool)>(place));
    // The lock does more than block the pointer: DenyAll recognises essential services by their
    // switch not being interactable.
    toggle.SetInteractable(!locked);
    return toggle;
}

// A row with a name, an optional line under it and a switch.
Engine::Toggle& Row(GameObject& content, const std::string& name, float y, const std::string& title,
                    const std::string& detail, bool on, bool locked) {
    GameObject& row = Node(name, content);
    Band(RectOf(row), y, RowHeight);
    // The text ends 36 + 124 + 24 = 184 units before the row's right edge, which keeps it 24 units
    // clear of the switch.
    const float textRight = Margin + SwitchWidth + 24.0f;
    Text& titleText = Label(row, "Name", title, 36, Ink, Engine::FontStyle::Regular, TextAnchor::MiddleLeft);
    titleText.SetResizeTextForBestFit(true);
    titleText.SetResizeTextMinSize(24);
    titleText.SetResizeTextMaxSize(36);
    if (detail.empty()) {
        Frame(RectOf(titleText.gameObject()), {0, 0}, {1, 1}, {Margin, 8}, {-textRight, -8});
    } else {
        // With a detail line the row is split at 42 percent of its height: about 47 of the 112
        // units go to the detail and the rest to the name.
        Frame(RectOf(titleText.gameObject()), {0, 0.42f}, {1, 1}, {Margin, 0}, {-textRight, -6});
        Text& detailText = Label(row, "Detail", detail, 26, Muted, Engine::FontStyle::Regular, TextAnchor::MiddleLeft);
        Frame(RectOf(detailText.gameObject()), {0, 0}, {1, 0.42f}, {Margin, 8}, {-textRight, 0});
    }
    GameObject& line = Node("Divider", row);
    Frame(RectOf(line), {0, 0}, {1, 0}, {Margin, 0}, {-Margin, 2});
    Fill(line, Divider, 0).SetRaycastTarget(false);
    return Switch(row, on, locked);
}

void Heading(GameObject& content, const std::string& text, float y) {
    Text& label = Label(content, "Heading", text, 30, Muted, Engine::FontStyle::Bold, TextAnchor::LowerLeft);
    // The label is 10 units shorter than the heading's slot and its text sits at the bottom, which
    // leaves a small gap before the next row.
    Band(RectOf(label.gameObject()), y, HeadingHeight - 10.0f, Margin);
}

Engine::Button& ActionButton(GameObject& bar, const std::string& name, const std::string& text, int index) {
    GameObject& object = Node(name, bar);
    // index must be 0, 1 or 2, from left to right. Each button spans a third of the bar, and the
    // 10-unit insets on the inner edges make gaps of 20 units, while the outer edges stay flush
    // with the bar.
    const float a = static_cast<float>(index) / 3.0f;
    const float b = static_cast<float>(index + 1) / 3.0f;
    Frame(RectOf(object), {a, 0}, {b, 1}, {index == 0 ? 0.0f : 10.0f, 0}, {index == 2 ? 0.0f : -10.0f, 0});
    auto& image = Fill(object, Accent, 30);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Text& label = Label(object, "Label", text, 36, SheetColor, Engine::FontStyle::Bold, TextAnchor::MiddleCenter);
    // One line, smaller when the button is narrow.
    label.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(22);
    label.SetResizeTextMaxSize(36);
    Frame(RectOf(label.gameObject()), {0, 0}, {1, 1}, {12, 6}, {-12, -6});
    return button;
}

// The screen's safe area as anchors of the full-screen canvas.
void SafeArea(RectTransform& rect) {
    // The lower bound of 1 avoids a division by zero when the screen reports no size.
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // On a screen 2000 pixels high, a safe area starting at 100 and 1800 high gives vertical
    // anchors of 0.05 and 0.95. This is worked out once, while the banner is built.
    Frame(rect, {safe.x / width, safe.y / height}, {(safe.x + safe.width) / width, (safe.y + safe.height) / height},
          {0, 0}, {0, 0});
}

}  // namespace

// Does not check for a banner that is already open; the caller has to. ruleset and shown are only
// read while building and need not outlive the call, whereas onAnswer is kept until the user
// answers.
FirstLayerBanner& FirstLayerBanner::Open(const Ruleset& ruleset, const BannerChoices& shown, Answer onAnswer) {
    Engine::Scene& scene = Engine::Runtime::Current().PersistentScene();
    GameObject& root = scene.CreateObjectWith<RectTransform>("ConsentFirstLayer");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SORTING_ORDER);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    // The sizes and offsets in this file are laid out for a canvas of this size, which the scaler
    // then fits to the real screen.
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<Engine::GraphicRaycaster>();
    Engine::DontDestroyOnLoad(root);

    // Covers the whole screen, so that nothing behind the banner takes the pointer.
    GameObject& shade = Node("Shade", root);
    RectOf(shade).Stretch();
    Fill(shade, Shade, 0);

    GameObject& safe = Node("SafeArea", shade);
    SafeArea(RectOf(safe));
    GameObject& sheet = Node("Sheet", safe);
    Frame(RectOf(sheet), {0, 0}, {1, SheetTop}, {16, 16}, {-16, 0});
    Fill(sheet, SheetColor, 40);

    const RulesetTexts& texts = ruleset.texts;
    Text& title = Label(sheet, "Title", texts.title, 54, Ink, Engine::FontStyle::Bold, TextAnchor::MiddleLeft);
    Band(RectOf(title.gameObject()), 36, 80, Margin);
    Text& message = Label(sheet, "Message", texts.message, 32, Muted, Engine::FontStyle::Regular, TextAnchor::UpperLeft);
    message.SetLineSpacing(1.1f);
    Band(RectOf(message.gameObject()), 132, 250, Margin);

    // The list scrolls between the message and the buttons.
    GameObject& viewport = Node("List", sheet);
    // The list begins 396 units below the sheet's top, 14 under the message, which ends at 132 +
    // 250 = 382. It stops 200 above the bottom, 40 over the button bar. Moving the message or the
    // bar means changing these offsets as well.
    Frame(RectOf(viewport), {0, 0}, {1, 1}, {0, 200}, {0, -396});
    // Fully transparent, but still a graphic the pointer can hit, so the list can be dragged from
    // places between the switches.
    Fill(viewport, SheetColor.WithAlpha(0.0f), 0);
    viewport.AddComponent<Engine::RectMask2D>();
    GameObject& content = Node("Content", viewport);
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetContent(&RectOf(content));

    GameObject& top = Node("ListTop", viewport);
    Frame(RectOf(top), {0, 1}, {1, 1}, {Margin, -2}, {-Margin, 0});
    Fill(top, Divider, 0).SetRaycastTarget(false);

    auto& banner = root.AddComponent<FirstLayerBanner>();
    banner.onAnswer_ = std::move(onAnswer);
    // y is the distance from the top of the content to the next free slot. Two services and three
    // vendors give 112 + 76 + 2 * 112 + 76 + 3 * 112 = 824, which becomes the content's height
    // below.
    float y = 0.0f;
    banner.doNotSell_ = &Row(content, "DoNotSell", y, texts.doNotSell, {}, shown.doNotSell, false);
    y += RowHeight;
    Heading(content, texts.servicesHeading, y);
    y += HeadingHeight;
    for (const RulesetService& service : ruleset.services) {
        const auto chosen = shown.services.find(service.templateId);
        // An essential service shows as on whatever was passed in, and its switch is locked. An id
        // missing from shown starts off.
        const bool on = service.essential || (chosen != shown.services.end() && chosen->second);
        banner.services_[service.templateId] =
            &Row(content, "Service", y, service.name, service.essential ? texts.essential : std::string{}, on, service.essential);
        y += RowHeight;
    }
    if (!ruleset.vendors.empty()) {
        Heading(content, texts.vendorsHeading, y);
        y += HeadingHeight;
    }
    for (const RulesetVendor& vendor : ruleset.vendors) {
        const auto chosen = shown.vendors.find(vendor.id);
        const bool on = chosen != shown.vendors.end() && chosen->second;
        banner.vendors_[vendor.id] =
            &Row(content, "Vendor", y, vendor.name, "Vendor " + std::to_string(vendor.id), on, false);
        y += RowHeight;
    }
    RectTransform& contentRect = RectOf(content);
    // The height is known only now that the rows are placed. Anchors and pivot are set before the
    // offsets, because offsets are measured from the anchors.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetOffsetMin({0, -y});
    contentRect.SetOffsetMax({0, 0});

    GameObject& bar = Node("Buttons", sheet);
    Frame(RectOf(bar), {0, 0}, {1, 0}, {Margin, 40}, {-Margin, 160});
    FirstLayerBanner* self = &banner;
    // The click listeners capture this handle, so a click arriving after the banner is gone finds
    // null and does nothing.
    const Engine::Handle<FirstLayerBanner> handle(self);
    banner.denyAll_ = &ActionButton(bar, "DenyAll", texts.denyAll, 0);
    banner.save_ = &ActionButton(bar, "Save", texts.save, 1);
    banner.acceptAll_ = &ActionButton(bar, "AcceptAll", texts.acceptAll, 2);
    banner.denyAll_->onClick.AddPersistentListener(Engine::Action([handle] {
        if (auto* b = handle.Get()) b->DenyAll();
    }));
    banner.save_->onClick.AddPersistentListener(Engine::Action([handle] {
        if (auto* b = handle.Get()) b->Save();
    }));
    banner.acceptAll_->onClick.AddPersistentListener(Engine::Action([handle] {
        if (auto* b = handle.Get()) b->AcceptAll();
    }));
    return banner;
}

// Reports the switches as they stand, under the ids of the ruleset the banner was built from. A
// switch that no longer exists reads as off.
BannerChoices FirstLayerBanner::Current() const {
    BannerChoices choices;
    for (const auto& [id, toggle] : services_) choices.services[id] = toggle && toggle->IsOn();
    for (const auto& [id, toggle] : vendors_) choices.vendors[id] = toggle && toggle->IsOn();
    choices.doNotSell = doNotSell_ && doNotSell_->IsOn();
    return choices;
}

void FirstLayerBanner::AcceptAll() {
    // Current supplies the ids here; the values it read are then overwritten, so the switch
    // positions do not matter.
    BannerChoices choices = Current();
    for (auto& [id, on] : choices.services) on = true;
    for (auto& [id, on] : choices.vendors) on = true;
    choices.doNotSell = false;
    Finish(UserInteraction::AcceptAll, choices);
}

void FirstLayerBanner::DenyAll() {
    BannerChoices choices = Current();
    // Essential services stay on: their switches are locked.
    for (auto& [id, on] : choices.services) {
        const auto it = services_.find(id);
        on = it != services_.end() && it->second && !it->second->Interactable();
    }
    for (auto& [id, on] : choices.vendors) on = false;
    // Denying all also opts out of sale, even if the user left that switch off. Accepting all does
    // the reverse and clears it.
    choices.doNotSell = true;
    Finish(UserInteraction::DenyAll, choices);
}

// Counts as Granular whatever the positions, even if the user turned on each switch by hand.
void FirstLayerBanner::Save() { Finish(UserInteraction::Granular, Current()); }

// Removes the banner without an answer: onAnswer_ is not called, and setting answered_ makes
// Finish ignore a press that still comes in.
void FirstLayerBanner::Close() {
    answered_ = true;
    Engine::Destroy(&gameObject());
}

void FirstLayerBanner::Finish(UserInteraction interaction, const BannerChoices& choices) {
    if (answered_) return;
    answered_ = true;
    // The callback is moved to a local because the banner goes with its object. It is called last,
    // from that local, so it touches no member of a banner already marked for destruction.
    Answer answer = std::move(onAnswer_);
    Engine::Destroy(&gameObject());
    if (answer) answer(interaction, choices);
}

// Null means either that the ruleset had no such service or that the switch has been destroyed.
Engine::Toggle* FirstLayerBanner::ServiceToggle(const std::string& templateId) const {
    const auto it = services_.find(templateId);
    return it == services_.end() ? nullptr : it->second.Get();
}

Engine::Toggle* FirstLayerBanner::VendorToggle(int vendorId) const {
    const auto it = vendors_.find(vendorId);
    return it == vendors_.end() ? nullptr : it->second.Get();
}

}  // namespace Platform::ConsentManagement
