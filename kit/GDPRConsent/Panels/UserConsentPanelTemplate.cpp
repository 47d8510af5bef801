/*
 * Builds the consent screens in code as object trees and registers two factory functions under
 * template paths. BuildHolder makes the canvas, has one builder per panel add its tree, and adds
 * the holder component last. Each panel builder starts from Shade, lays out its box with fixed
 * offsets, passes the finished controls to the panel component and hides the panel.
 * BuildLinkButton makes one link row, which the GDPR panel is given only as a path. Clicks reach
 * their targets through handles, so a button whose target is gone does nothing.
 */
#include "kit/GDPRConsent/Panels/UserConsentPanelTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/GDPRConsent/Panels/CPPAPanel.h"
#include "kit/GDPRConsent/Panels/GDPRPanel.h"
#include "kit/GDPRConsent/Panels/UserConsentPanelHolder.h"
#include "kit/GDPRConsent/UI/GdprLinkButton.h"

namespace OvKit {
namespace {

using Engine::Color;
using Engine::GameObject;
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

constexpr Color Box = Color::FromHex(0x23263A);
constexpr Color Ink = Color::FromHex(0xF4F5FF);
constexpr Color Muted = Color::FromHex(0xA9AECB);
constexpr Color Accent = Color::FromHex(0x3FA34D);
constexpr Color Secondary = Color::FromHex(0x4A4F73);
constexpr Color LinkColor = Color::FromHex(0x8FB8FF);

// The anchors give the button a share of its parent, and 10 units are cut from its left and right.
// In a parent 1000 wide, the halves {0, 0.5} and {0.5, 1} become 10 to 490 and 510 to 990, a gap
// of 20.
Engine::Button& ActionButton(GameObject& parent, const std::string& name, const std::string& text, Color color,
                             Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& object = Node(name, parent);
    Frame(RectOf(object), anchorMin, anchorMax, {10, 0}, {-10, 0});
    auto& image = Fill(object, color, 28);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Text& label = Label(object, "Label", text, 40, Ink, Engine::FontStyle::Bold, TextAnchor::MiddleCenter);
    RectOf(label.gameObject()).Stretch();
    return button;
}

// A row with a label and a check box at its right end.
Engine::Toggle& CheckRow(GameObject& parent, const std::string& name, const std::string& text, float y, float margin) {
    GameObject& row = Node(name, parent);
    Band(RectOf(row), y, 100, margin);
    Text& label = Label(row, "Label", text, 40, Ink, Engine::FontStyle::Regular, TextAnchor::MiddleLeft);
    // The label stops 120 units short of the right end: 84 for the box and 36 of space.
    Frame(RectOf(label.gameObject()), {0, 0}, {1, 1}, {0, 0}, {-120, 0});
    GameObject& box = Node("Box", row);
    // Both anchors sit at the middle of the right edge, so the offsets alone set the size: 84 by
    // 84, within a row 100 high.
    Frame(RectOf(box), {1, 0.5f}, {1, 0.5f}, {-84, -42}, {0, 42});
    auto& frame = Fill(box, Secondary, 16);
    GameObject& check = Node("Check", box);
    Frame(RectOf(check), {0, 0}, {1, 1}, {14, 14}, {-14, -14});
    auto& mark = Fill(check, Accent, 10);
    // The mark takes no part in hit testing, so a press on it lands on the frame beneath, the
    // toggle's target graphic.
    mark.SetRaycastTarget(false);
    auto& toggle = box.AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&frame);
    toggle.SetGraphic(&mark);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

// Makes a dimmed full-screen panel and, inside it, a frame for the device's safe area. The inner
// object is returned, and callers reach the panel through its parent, so no other object may come
// between the two. The safe area is read once, at build time, and not followed afterwards.
GameObject& Shade(GameObject& root, const std::string& name) {
    GameObject& panel = Node(name, root);
    RectOf(panel).Stretch();
    Fill(panel, Color::FromHex(0x000000, 0.7f), 0);
    GameObject& safe = Node("SafeArea", panel);
    // At least 1, so that a screen size of 0 cannot cause a division by zero.
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
    const Engine::Rect s = Engine::Screen::SafeArea();
    // The area becomes anchor fractions of the screen. On a screen 1920 high, a safe area with y
    // 60 and height 1800 gives 0.03125 and 0.96875.
    Frame(RectOf(safe), {s.x / width, s.y / height}, {(s.x + s.width) / width, (s.y + s.height) / height}, {0, 0}, {0, 0});
    return safe;
}

GDPRPanel& BuildGdprPanel(GameObject& root) {
    GameObject& safe = Shade(root, "GDPRPanel");
    GameObject& panelObject = safe.transform().Parent()->gameObject();
    GameObject& box = Node("Box", safe);
    Frame(RectOf(box), {0, 0}, {1, 1}, {40, 40}, {-40, -40});
    Fill(box, Box, 36);

    GameObject& main = Node("PageMain", box);
    RectOf(main).Stretch();
    Text& title = Label(main, "Title", "Your privacy", 60, Ink, Engine::FontStyle::Bold, TextAnchor::MiddleLeft);
    Band(RectOf(title.gameObject()), 50, 90, 50);
    Text& mainText = Label(main, "MainText", "", 38, Muted, Engine::FontStyle::Regular, TextAnchor::UpperLeft);
    mainText.SetLineSpacing(1.1f);
    // Tops and heights follow one another: this text ends at 170 + 520 = 690, and the rows start
    // at 720 and 840 and, at 100 each, end at 820 and 940.
    Band(RectOf(mainText.gameObject()), 170, 520, 50);
    Engine::Toggle& ads = CheckRow(main, "AdsRow", "Personalised ads", 720, 50);
    Engine::Toggle& analytics = CheckRow(main, "AnalyticsRow", "Analytics", 840, 50);
    GameObject& mainButtons = Node("Buttons", main);
    Frame(RectOf(mainButtons), {0, 0}, {1, 0}, {40, 50}, {-40, 180});
    Engine::Button& partners = ActionButton(mainButtons, "PartnersButton", "PARTNERS", Secondary, {0, 0}, {0.5f, 1});
    Engine::Button& accept = ActionButton(mainButtons, "AcceptButton", "ACCEPT", Accent, {0.5f, 0}, {1, 1});

    GameObject& details = Node("PageDetails", box);
    RectOf(details).Stretch();
    Text& adsHeading = Label(details, "AdsHeading", "Advertising partners", 40, Ink, Engine::FontStyle::Bold, TextAnchor::MiddleLeft);
    Band(RectOf(adsHeading.gameObject()), 50, 60, 50);
    Text& adsText = Label(details, "AdsText", "", 34, Muted, Engine::FontStyle::Regular, TextAnchor::UpperLeft);
    Band(RectOf(adsText.gameObject()), 115, 130, 50);
    Text& analyticsHeading =
        Label(details, "AnalyticsHeading", "Analytics partners", 40, Ink, Engine::FontStyle::Bold, TextAnchor::MiddleLeft);
    Band(RectOf(analyticsHeading.gameObject()), 255, 60, 50);
    Text& analyticsText = Label(details, "AnalyticsText", "", 34, Muted, Engine::FontStyle::Regular, TextAnchor::UpperLeft);
    Band(RectOf(analyticsText.gameObject()), 320, 90, 50);
    GameObject& viewport = Node("Links", details);
    // Takes what is left between the fixed parts: 200 from the bottom clears the buttons, which
    // reach 180, and 430 from the top clears the analytics text, which ends at 320 + 90 = 410.
    Frame(RectOf(viewport), {0, 0}, {1, 1}, {50, 200}, {-50, -430});
    Fill(viewport, Box.WithAlpha(0.0f), 0);
    viewport.AddComponent<Engine::RectMask2D>();
    GameObject& content = Node("Content", viewport);
    RectTransform& contentRect = RectOf(content);
    // Anchors and pivot are at the top edge, so the content grows downwards as links are added and
    // the first link stays at the top.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetOffsetMin({0, 0});
    contentRect.SetOffsetMax({0, 0});
    auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
    // The layout sets each row to its preferred height, 64 for a link button, and does not stretch
    // rows to fill the space; the fitter then sizes the content to the rows, which gives the
    // scroll its range.
    layout.SetChildControlHeight(true);
    layout.SetChildControlWidth(true);
    layout.SetChildForceExpandHeight(false);
    content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetContent(&contentRect);
    GameObject& detailButtons = Node("Buttons", details);
    Frame(RectOf(detailButtons), {0, 0}, {1, 0}, {40, 50}, {-40, 180});
    Engine::Button& back = ActionButton(detailButtons, "BackButton", "BACK", Secondary, {0.25f, 0}, {0.75f, 1});
    // Leaves the main page as the starting one; the partners button asks for page 1 and the back
    // button for page 0.
    details.SetActive(false);

    auto& panel = panelObject.AddComponent<GDPRPanel>();
    panel._toggleAds = &ads;
    panel._toggleAnalytics = &analytics;
    panel._textMain = &mainText;
    panel._textAds = &adsText;
    panel._textAnalytics = &analyticsText;
    panel._rectTransformParent = &contentRect;
    panel._buttonClickableTextPrefab = UserConsentPanelTemplate::LINK_BUTTON_PATH;
    panel._pageMain = &main;
    panel._pageDetails = &details;
    // The listeners hold a handle instead of the reference, so a click after the panel is
    // destroyed finds null and is dropped.
    const Engine::Handle<GDPRPanel> handle(&panel);
    accept.onClick.AddPersistentListener(Engine::Action([handle] {
        if (GDPRPanel* p = handle.Get()) p->Accept();
    }));
    partners.onClick.AddPersistentListener(Engine::Action([handle] {
        if (GDPRPanel* p = handle.Get()) p->SetPage(1);
    }));
    back.onClick.AddPersistentListener(Engine::Action([handle] {
        if (GDPRPanel* p = handle.Get()) p->SetPage(0);
    }));
    panelObject.SetActive(false);
    return panel;
}

CPPAPanel& BuildCppaPanel(GameObject& root) {
    GameObject& safe = Shade(root, "CPPAPanel");
    GameObject& panelObject = safe.transform().Parent()->gameObject();
    GameObject& box = Node("Box", safe);
    // The box is centred and 720 high. The switch row ends at 390 + 100 = 490 from the top and the
    // buttons begin at 720 - 180 = 540, so 50 units stay free between them.
    Frame(RectOf(box), {0, 0.5f}, {1, 0.5f}, {40, -360}, {-40, 360});
    Fill(box, Box, 36);
    Text& title = Label(box, "Title", "Do not sell my information", 52, Ink, Engine::FontStyle::Bold, TextAnchor::MiddleLeft);
    Band(RectOf(title.gameObject()), 50, 80, 50);
    Text& text = Label(box, "Text",
                       "Under the California law you may opt out of the sale or sharing of your personal information "
                       "with our advertising partners.",
                       36, Muted, Engine::FontStyle::Regular, TextAnchor::UpperLeft);
    Band(RectOf(text.gameObject()), 150, 220, 50);
    Engine::Toggle& doNotSell = CheckRow(box, "DoNotSellRow", "Do not sell or share", 390, 50);
    GameObject& buttons = Node("Buttons", box);
    Frame(RectOf(buttons), {0, 0}, {1, 0}, {40, 50}, {-40, 180});
    Engine::Button& close = ActionButton(buttons, "CloseButton", "CLOSE", Secondary, {0.25f, 0}, {0.75f, 1});
    auto& panel = panelObject.AddComponent<CPPAPanel>();
    panel._toggleAnalytics = &doNotSell;
    const Engine::Handle<GameObject> object(&panelObject);
    // Closing only hides the object; the listener calls no method of CPPAPanel itself.
    close.onClick.AddPersistentListener(Engine::Action([object] {
        if (GameObject* o = object.Get()) o->SetActive(false);
    }));
    panelObject.SetActive(false);
    return panel;
}

GameObject& BuildHolder(Engine::Transform* parent) {
    // Without a parent the root goes into the active scene, otherwise into the parent's scene.
    Engine::Scene& scene = parent ? parent->gameObject().Scene() : Engine::Runtime::Current().ActiveScene();
    GameObject& root = scene.CreateObjectWith<RectTransform>("UserConsentPanelHolder", parent);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(UserConsentPanelTemplate::SORTING_ORDER);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    // The fixed offsets in the builders are units of this 1080 by 1920 layout; on a screen of 2160
    // by 3840 each unit covers 2 pixels.
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<Engine::GraphicRaycaster>();
    BuildGdprPanel(root);
    BuildCppaPanel(root);
    // Added last, so that it finds the panels when it wakes.
    root.AddComponent<UserConsentPanelHolder>();
    return root;
}

GameObject& BuildLinkButton(Engine::Transform* parent) {
    Engine::Scene& scene = parent ? parent->gameObject().Scene() : Engine::Runtime::Current().ActiveScene();
    GameObject& object = scene.CreateObjectWith<RectTransform>("GdprLinkButton", parent);
    object.AddComponent<Engine::LayoutElement>().SetPreferredHeight(64);
    auto& image = Fill(object, Box.WithAlpha(0.0f), 0);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Text& label = Label(object, "Text", "", 30, LinkColor, Engine::FontStyle::Regular, TextAnchor::MiddleLeft);
    RectOf(label.gameObject()).Stretch();
    // Long text shrinks from size 30, but to no less than 18, to fit the row.
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(18);
    label.SetResizeTextMaxSize(30);
    auto& link = object.AddComponent<GdprLinkButton>();
    link.t = &label;
    const Engine::Handle<GdprLinkButton> handle(&link);
    button.onClick.AddPersistentListener(Engine::Action([handle] {
        if (GdprLinkButton* l = handle.Get()) l->OnClick();
    }));
    return object;
}

}  // namespace

// Each path is tested by itself, so a template registered earlier under one path is kept while the
// other still gets its default. Calling this again changes nothing.
void UserConsentPanelTemplate::EnsureRegistered() {
    if (!Engine::Templates::Has(PATH)) Engine::Templates::Register(PATH, BuildHolder);
    if (!Engine::Templates::Has(LINK_BUTTON_PATH)) Engine::Templates::Register(LINK_BUTTON_PATH, BuildLinkButton);
}

}  // namespace OvKit
