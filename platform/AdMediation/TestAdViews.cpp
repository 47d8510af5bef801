/*
 * Builds the test ads out of engine UI objects made in code. Both views follow one pattern: a
 * static factory creates an overlay canvas, puts the view component on its root, adds the children
 * and keeps handles to those it must change later. The component therefore owns no separate
 * window; hiding or destroying its root object hides or destroys the whole ad. Later calls go
 * through the handles and do nothing, or return an empty answer, once the target is gone.
 * TestAdsDriver passes the engine's frame updates on to the SDK.
 */
#include "platform/AdMediation/TestAdViews.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "platform/AdMediation/DesktopMediationSdk.h"

namespace Platform::AdMediation {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Text;
using Engine::TextAnchor;
using Engine::UiBuild::Band;
using Engine::UiBuild::Fill;
using Engine::UiBuild::Frame;
using Engine::UiBuild::Label;
using Engine::UiBuild::Node;
using Engine::UiBuild::RectOf;

constexpr Color Sheet = Color::FromHex(0x101218);
constexpr Color Card = Color::FromHex(0x262B3A);
constexpr Color Ink = Color::FromHex(0xFFFFFF);
constexpr Color Muted = Color::FromHex(0xB8BDCC);
constexpr Color Accent = Color::FromHex(0xF2B705);
constexpr Color BannerInk = Color::FromHex(0xF2B705);

// Both kinds of ad must outlive scene changes, so the root is made in the persistent scene and
// marked to be kept on load. With scaled set, sizes are in units of a 1080 by 1920 layout;
// otherwise one unit is one pixel.
GameObject& OverlayCanvas(const std::string& name, int sortingOrder, bool scaled) {
    Engine::Scene& scene = Engine::Runtime::Current().PersistentScene();
    GameObject& root = scene.CreateObjectWith<RectTransform>(name);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    if (scaled) {
        scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        // Halfway between following the width and following the height, so neither portrait nor
        // landscape windows are favoured.
        scaler.SetMatchWidthOrHeight(0.5f);
    } else {
        // TestBannerView::Layout is given sizes in screen pixels, so this canvas must not rescale
        // them.
        scaler.SetUiScaleMode(Engine::CanvasScaleMode::ConstantPixelSize);
        scaler.SetScaleFactor(1.0f);
    }
    // Without a raycaster the canvas gets no pointer events, and the close button could not be
    // clicked.
    root.AddComponent<Engine::GraphicRaycaster>();
    Engine::DontDestroyOnLoad(root);
    return root;
}

}  // namespace

void TestAdsDriver::Update() {
    // The pointer is null until someone sets it, and frames before that are skipped.
    if (sdk) sdk->Tick();
}

TestFullScreenAd& TestFullScreenAd::Open(bool rewarded, const std::string& adUnitId, const std::string& placement,
                                         std::function<void()> onClose) {
    GameObject& root = OverlayCanvas("TestFullScreenAd", SORTING_ORDER, true);
    auto& ad = root.AddComponent<TestFullScreenAd>();

    GameObject& sheet = Node("Sheet", root);
    RectOf(sheet).Stretch();
    Fill(sheet, Sheet, 0);

    GameObject& card = Node("Card", sheet);
    Frame(RectOf(card), {0.08f, 0.3f}, {0.92f, 0.7f}, {0, 0}, {0, 0});
    // The card takes no pointers itself, so they fall to the sheet behind it, which covers the
    // window.
    Fill(card, Card, 40).SetRaycastTarget(false);

    Text& heading = Label(card, "Heading", "Test Ad", 110, Accent, Engine::FontStyle::Bold, TextAnchor::MiddleCenter);
    Band(RectOf(heading.gameObject()), 60, 150);
    ad.heading_ = &heading;
    Text& kind = Label(card, "Kind", rewarded ? "Rewarded video" : "Interstitial", 60, Ink, Engine::FontStyle::Bold,
                       TextAnchor::MiddleCenter);
    Band(RectOf(kind.gameObject()), 230, 90);
    const std::string where = placement.empty() ? "Ad unit " + adUnitId : "Ad unit " + adUnitId + " - " + placement;
    Text& unit = Label(card, "Unit", where, 34, Muted, Engine::FontStyle::Regular, TextAnchor::MiddleCenter);
    // Long unit and placement texts shrink from size 34 down to 20 to fit the line.
    unit.SetResizeTextForBestFit(true);
    unit.SetResizeTextMinSize(20);
    unit.SetResizeTextMaxSize(34);
    Band(RectOf(unit.gameObject()), 340, 70, 40);
    Text& status = Label(card, "Status", "", 44, Ink, Engine::FontStyle::Regular, TextAnchor::MiddleCenter);
    Band(RectOf(status.gameObject()), 460, 90, 40);
    ad.status_ = &status;

    // A child of the root added after the sheet, so it is drawn over the sheet and gets the
    // pointer first.
    GameObject& closeObject = Node("Close", root);
    RectTransform& closeRect = RectOf(closeObject);
    // Anchor and pivot both sit at the top right corner, so the offset puts the button's own
    // corner 40 units in from the right and 140 down.
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetPivot({1, 1});
    closeRect.SetAnchoredPosition({-40, -140});
    closeRect.SetSizeDelta({220, 110});
    auto& closeImage = Fill(closeObject, Color::FromHex(0xFFFFFF, 0.9f), 55);
    auto& close = closeObject.AddComponent<Engine::Button>();
    close.SetTargetGraphic(&closeImage);
    Text& closeLabel = Label(closeObject, "Label", "Close", 44, Sheet, Engine::FontStyle::Bold, TextAnchor::MiddleCenter);
    RectOf(closeLabel.gameObject()).Stretch();
    // A click only runs the callback, and an empty one is accepted. The ad stays on screen until
    // Remove is called.
    close.onClick.AddListener(Engine::Action([onClose = std::move(onClose)] {
        if (onClose) onClose();
    }));
    ad.close_ = &close;
    // Hidden until OfferClose activates it; IsCloseOffered reads this same flag.
    closeObject.SetActive(false);
    return ad;
}

void TestFullScreenAd::SetStatus(const std::string& text) {
    if (Text* t = status_.Get()) t->SetText(text);
}

std::string TestFullScreenAd::Status() const { return status_ ? status_->GetText() : std::string(); }
std::string TestFullScreenAd::Heading() const { return heading_ ? heading_->GetText() : std::string(); }

void TestFullScreenAd::OfferClose() {
    if (Engine::Button* b = close_.Get()) b->gameObject().SetActive(true);
}

bool TestFullScreenAd::IsCloseOffered() const {
    const Engine::Button* b = close_.Get();
    return b && b->gameObject().ActiveSelf();
}

// The component sits on the canvas root, so destroying its object takes the sheet, card and button
// along.
void TestFullScreenAd::Remove() { Engine::Destroy(&gameObject()); }

// The view starts hidden with an empty label; Layout gives it a place and size, and
// SetVisible(true) brings it up.
TestBannerView& TestBannerView::Create(const std::string& adUnitId) {
    GameObject& root = OverlayCanvas("TestBanner " + adUnitId, SORTING_ORDER, false);
    auto& view = root.AddComponent<TestBannerView>();
    GameObject& strip = Node("Strip", root);
    view.strip_ = &RectOf(strip);
    view.fill_ = &Fill(strip, Color::Black(), 0);
    // Written with its full name because the class's own Label() hides the imported function
    // inside member functions.
    Text& label = Engine::UiBuild::Label(strip, "Label", "", 30, BannerInk, Engine::FontStyle::Bold, TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(10);
    RectOf(label.gameObject()).Stretch();
    view.label_ = &label;
    root.SetActive(false);
    return view;
}

void TestBannerView::Layout(BannerPosition position, float width, float height, Color background, bool loaded) {
    RectTransform* rect = strip_.Get();
    if (!rect) return;
    // The choice of x below relies on the numbers of BannerPosition: 0, 4 and 6 are the left
    // column, 2, 5 and 8 the right, and the rest are centred. Renumbering the enum would misplace
    // banners.
    const int ordinal = static_cast<int>(position);
    const float x = ordinal == 0 || ordinal == 4 || ordinal == 6 ? 0.0f : ordinal == 2 || ordinal == 5 || ordinal == 8 ? 1.0f : 0.5f;
    const float y = IsTop(position) ? 1.0f : IsBottom(position) ? 0.0f : 0.5f;
    rect->SetAnchors({x, y}, {x, y});
    // With the pivot equal to the anchor, the strip lies flush with its edge and grows inward.
    // BottomCenter gives (0.5, 0): centred, resting on the bottom edge.
    rect->SetPivot({x, y});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({width, height});
    if (Engine::Image* fill = fill_.Get()) fill->SetColor(background);
    if (Text* label = label_.Get()) {
        // The text takes 36 percent of the strip's height but at least 10, the minimum set in
        // Create: a height of 100 gives 36, while 20 gives 7 and is raised to 10.
        label->SetFontSize(std::max(10, static_cast<int>(height * 0.36f)));
        label->SetResizeTextMaxSize(std::max(10, static_cast<int>(height * 0.36f)));
        label->SetText(loaded ? fmt::format("Test Ad - banner {:.0f} x {:.0f}", width, height) : std::string());
    }
}

void TestBannerView::SetVisible(bool visible) { gameObject().SetActive(visible); }
bool TestBannerView::IsVisible() const { return gameObject().ActiveSelf(); }
std::string TestBannerView::Label() const { return label_ ? label_->GetText() : std::string(); }
void TestBannerView::Remove() { Engine::Destroy(&gameObject()); }

}  // namespace Platform::AdMediation
