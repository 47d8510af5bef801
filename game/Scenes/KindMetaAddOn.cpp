/*
 * Builds a canvas holding a logo button, a toast and an offer popup, plus two separate objects
 * that carry the booster logic and the game-side holder, and links them all through raw pointers.
 * BuildKindMetaAddOn drives the work: the helpers each build one branch of the hierarchy, and two
 * of them return the component that the booster and the popup need. The three root objects stay
 * inactive until the pointers between them are set, because their components depend on each other.
 * A new component must therefore be wired before the activations at the end.
 */
#include "game/Scenes/KindMetaAddOn.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/ScreenWidgets.h"
#include "game/Scripts/KindMetaBoosterHolder.h"
#include "rewards/Base/Animations/KR_UiAnim_PopUp.h"
#include "rewards/Base/Animations/KR_UiAnim_Shine.h"
#include "rewards/Base/Animations/KR_Ui_BlockAnimation.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/CoinBooster/PopUp/KR_BoosterPopUp.h"
#include "rewards/CoinBooster/PopUp/KR_PopUpDescription.h"
#include "rewards/CoinBooster/Views/Implementations/KR_UiAnim_AlphaFade.h"
#include "rewards/CoinBooster/Views/Implementations/K_UiAnim_UpArrow.h"
#include "rewards/CoinBooster/Views/KR_BoosterTextUpdater.h"
#include "rewards/CoinBooster/Views/KR_BoosterViewsUpdater.h"
#include "rewards/Logo/Animations/KR_LogoAnimations.h"
#include "rewards/Logo/Animations/KR_UI_LogoText.h"
#include "rewards/Logo/KR_LogoButton.h"

namespace Ricolith {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Scene;
using Engine::SpriteShape;
using Engine::Vector2;
namespace W = Widgets;
namespace P = Widgets::Palette;

// Canvas units: the logo fills the header's reserved place (150 x 100).
constexpr Vector2 LogoSize{150.0f, 100.0f};
// Also the base for the caption widths: the title takes the full 820 units, the description 820 -
// 60 = 760.
constexpr Vector2 OfferSize{820.0f, 960.0f};

// Adds a group on each call without looking for an existing one, so call it once per object.
Engine::CanvasGroup& Group(GameObject& o) { return o.AddComponent<Engine::CanvasGroup>(); }

// Nests main view, panel, tap target and face, so that the animations have separate rects to work
// on: the opener gets the panel, while the pulse and the shine's pop get the face inside it.
void BuildLogo(Scene& scene, RectTransform& canvas) {
    using namespace Kindral;
    RectTransform& mainView = W::Rect(scene, "KR_LogoButton", &canvas);
    // Hangs from the canvas's top left corner with the pivot at mid-left, so the 150 x 100 box
    // covers x 170 to 320 and lies 25 to 125 units below the top edge.
    W::Place(mainView, {0.0f, 1.0f}, {0.0f, 0.5f}, {170.0f, -75.0f}, LogoSize);
    auto& opener = mainView.gameObject().AddComponent<Animations::KR_UiAnim_PopUp>();

    RectTransform& panel = W::Rect(scene, "Panel", &mainView);
    W::Fill(panel);
    Engine::CanvasGroup& panelGroup = Group(panel.gameObject());
    opener._panelCanvas = &panelGroup;
    opener._target = &panel;

    // A soft glow around the face, the face's plate, and a shine bar that sweeps across it and
    // rests on its right edge.
    Engine::Image& glowImage = W::Panel(scene, "Glow", &panel, P::Gold.WithAlpha(0.45f), 32);
    W::Fill(W::AsRect(glowImage.transform()));
    // A negative minimum and a positive maximum offset push the glow 6 units past each edge: 162 x
    // 112 around a 150 x 100 panel, which leaves a rim visible around the plate.
    W::AsRect(glowImage.transform()).SetOffsetMin({-6.0f, -6.0f});
    W::AsRect(glowImage.transform()).SetOffsetMax({6.0f, 6.0f});
    W::Fill(W::AsRect(W::Panel(scene, "Plate", &panel, P::Violet, 28).transform()));
    Engine::Image& shineImage = W::Panel(scene, "Shine", &panel, Color::White().WithAlpha(0.22f), 0);
    RectTransform& shine = W::AsRect(shineImage.transform());
    // Pinned to the left edge and stretched vertically, the bar is 10 wide and 100 - 16 = 84 high.
    // With the pivot on its own right side and position 0 it covers x -10 to 0, just outside the
    // panel.
    shine.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    shine.SetPivot({1.0f, 0.5f});
    shine.SetSizeDelta({10.0f, -16.0f});
    shine.SetAnchoredPosition({0.0f, 0.0f});

    // The tap target fills the panel and holds the face, so the face is what a tap lands on.
    RectTransform& hit = W::Rect(scene, "Button", &panel);
    W::Fill(hit);
    auto& hitImage = hit.gameObject().AddComponent<Engine::Image>();
    // Fully transparent, so it only gives the button a surface. The coin, arrow and label above it
    // have their raycasts switched off by the widget helpers.
    hitImage.SetColor(Color::White().WithAlpha(0.0f));
    auto& button = hit.gameObject().AddComponent<Engine::Button>();
    button.SetTransition(Engine::SelectableTransition::None);

    // Coin, arrow and text all hang under this rect, so scaling it moves them as one piece.
    RectTransform& face = W::Rect(scene, "Face", &hit);
    W::Fill(face);
    Engine::Image& coin = W::Icon(scene, "Coin", &face, SpriteShape::Coin, P::Gold, 46.0f);
    // Measured from the face's top centre, the coin spans x -33 to 13 and the arrow below 16 to
    // 44, so they sit side by side with 3 units between them.
    W::Place(W::AsRect(coin.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {-10.0f, -32.0f}, {46.0f, 46.0f});
    Engine::Image& arrow = W::Icon(scene, "UpArrow", &face, SpriteShape::Arrow, P::Green, 28.0f);
    W::Place(W::AsRect(arrow.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {30.0f, -30.0f}, {28.0f, 28.0f});
    auto& arrowView = face.gameObject().AddComponent<Quillane::Scripts::AddOns::PopUp::Views::Implementations::K_UiAnim_UpArrow>();
    arrowView._arrow = &W::AsRect(arrow.transform());
    // The offer's arrow is given NeverSeen and Disabled instead, so no state is on both lists.
    arrowView._validStates = {BoosterState::Enabled, BoosterState::Expiring};

    RectTransform& textRect = W::Rect(scene, "LogoText", &face);
    W::Place(textRect, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 24.0f}, {LogoSize.x - 8.0f, 36.0f});
    auto& logoText = textRect.gameObject().AddComponent<KRLogo::KR_UI_LogoText>();
    logoText._canvas = &Group(textRect.gameObject());
    logoText._text = &W::Label(scene, "Text", &textRect, KR_BoosterTextUpdater::BoostCoin, 24, P::Text);
    logoText._mainView = &mainView.gameObject();

    auto& shineAnim = panel.gameObject().AddComponent<Animations::KR_UiAnim_Shine>();
    shineAnim._shineCanvas = &Group(shine.gameObject());
    shineAnim._shineRect = &shine;
    // The distance is 150 - 8 = 142. Moved that far from its start, the bar covers x 132 to 142
    // and is still inside the panel; a larger logo carries the value along through LogoSize.
    shineAnim._horizontalTranslate = LogoSize.x - 8.0f;
    shineAnim._popUpTransform = &face;
    shineAnim._targetPopUp = 1.12f;
    shineAnim._glowCanvas = &Group(glowImage.gameObject());
    auto& pulse = panel.gameObject().AddComponent<KRLogo::KR_LogoAnimations>();
    // The shine animation holds this same rect as its pop-up transform, so a change to either
    // animation has to allow for the other.
    pulse._target = &face;

    auto& logo = mainView.gameObject().AddComponent<KRLogo::KR_LogoButton>();
    logo._pulseAnimations = &pulse;
    logo._logoText = &logoText;
    logo._openerAnimation = &opener;
    logo._button = &button;
    logo._mainView = &mainView;
    logo._openByDefault = false;
}

// A toast under the header: the booster runs, with its time left.
Kindral::KR_Ui_BlockAnimation& BuildConfirmation(Scene& scene, RectTransform& safe, GameObject& host,
                                                 Kindral::KR_BoosterTextUpdater& text) {
    using namespace Kindral;
    Engine::Image& toastImage = W::Panel(scene, "BoosterConfirmation", &safe, P::Panel, 36);
    RectTransform& toast = W::AsRect(toastImage.transform());
    // Anchor and pivot are both at the top centre, so the toast covers 190 to 340 units below the
    // top of the safe area.
    W::Place(toast, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f}, {620.0f, 150.0f});
    // Lets taps pass through to whatever lies beneath; the icon and texts inside already ignore
    // raycasts.
    toastImage.SetRaycastTarget(false);
    Engine::Image& coin = W::Icon(scene, "Coin", &toast, SpriteShape::Coin, P::Gold, 70.0f);
    // The coin spans 35 to 105 units from the left edge. The texts are 440 wide and centred 40
    // right of the middle, so they begin at 310 + 40 - 220 = 130, clear of the coin.
    W::Place(W::AsRect(coin.transform()), {0.0f, 0.5f}, {0.5f, 0.5f}, {70.0f, 0.0f}, {70.0f, 70.0f});
    W::Caption(scene, &toast, "COINS x1.5", {0.5f, 0.5f}, {40.0f, 28.0f}, {440.0f, 60.0f}, 44, P::Gold);
    RectTransform& timeRect = W::Rect(scene, "BoosterTime", &toast);
    W::Place(timeRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, -32.0f}, {440.0f, 50.0f});
    // Unlike the logo's text, this one is given only a label; its canvas and main view keep their
    // defaults. The label starts empty, and the text updater receives the pointer through which it
    // can be reached.
    auto& timeText = timeRect.gameObject().AddComponent<KRLogo::KR_UI_LogoText>();
    timeText._text = &W::Label(scene, "Text", &timeRect, "", 36, P::Text);
    text._animText = &timeText;

    // Sits on the booster's object and not on the toast it controls, so it does not depend on the
    // toast's own active state.
    auto& block = host.AddComponent<KR_Ui_BlockAnimation>();
    block._uiAnimationRoot = &toast.gameObject();
    return block;
}

// Puts the popup logic and its opener on a host object and the visible part under a separate root,
// so the root can be switched without touching the logic. The caller still has to set _coins and
// _confirmAnimation before the canvas is activated.
Kindral::KR_BoosterPopUp& BuildOffer(Scene& scene, RectTransform& canvas) {
    using namespace Kindral;
    RectTransform& host = W::Rect(scene, "KR_BoosterPopUp", &canvas);
    W::Fill(host);
    auto& popUp = host.gameObject().AddComponent<KR_BoosterPopUp>();
    auto& anim = host.gameObject().AddComponent<Animations::KR_UiAnim_PopUp>();

    RectTransform& root = W::Rect(scene, "PopupRoot", &host);
    W::Fill(root);
    // The dimming image is on the root, outside the safe area, so it covers the whole canvas,
    // while the panel stays within the safe area.
    Engine::Image& backdrop = root.gameObject().AddComponent<Engine::Image>();
    backdrop.SetColor(P::Dim);
    RectTransform& safe = W::SafeArea(scene, &root);
    RectTransform& panel = W::DialogPanel(scene, &safe, OfferSize);
    // The result of GetComponent is used unchecked because DialogPanel creates its panel with an
    // Image. With raycasts on, a tap on an empty part of the panel stops there.
    panel.gameObject().GetComponent<Engine::Image>()->SetRaycastTarget(true);
    // The arrow view and the description are added to this panel further down, so they stay
    // dormant until the panel itself is activated, even once the canvas is on.
    panel.gameObject().SetActive(false);
    anim._panelCanvas = &Group(panel.gameObject());
    anim._target = &panel;

    W::Caption(scene, &panel, "COIN BOOSTER", {0.5f, 1.0f}, {0.0f, -90.0f}, {OfferSize.x, 100.0f}, 72, P::Text);
    Engine::Image& coin = W::Icon(scene, "Coin", &panel, SpriteShape::Coin, P::Gold, 200.0f);
    W::Place(W::AsRect(coin.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -290.0f}, {200.0f, 200.0f});
    Engine::Image& arrow = W::Icon(scene, "UpArrow", &panel, SpriteShape::Arrow, P::Green, 110.0f);
    W::Place(W::AsRect(arrow.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {120.0f, -270.0f}, {110.0f, 110.0f});
    auto& arrowView = panel.gameObject().AddComponent<Quillane::Scripts::AddOns::PopUp::Views::Implementations::K_UiAnim_UpArrow>();
    arrowView._arrow = &W::AsRect(arrow.transform());
    // Set here for an arrow of 110 units; the logo's arrow of 28 units keeps the component's
    // default distance.
    arrowView._moveDistance = 16.0f;
    arrowView._validStates = {BoosterState::NeverSeen, BoosterState::Disabled};

    auto& description = panel.gameObject().AddComponent<KR_PopUpDescription>();
    // The empty text makes Caption name the object "Value". The description component gets the
    // label so that the wording can be filled in later.
    description._descriptionText =
        &W::Caption(scene, &panel, "", {0.5f, 1.0f}, {0.0f, -500.0f}, {OfferSize.x - 60.0f, 140.0f}, 48, P::Text);

    Engine::Button& confirm = W::TextButton(scene, "ConfirmButton", &panel, "WATCH VIDEO", P::Green, {640.0f, 130.0f}, 48);
    // Measured from the panel's bottom edge, this button spans 185 to 315 and the deny button 50
    // to 150, which leaves 35 units between them.
    W::Place(W::AsRect(confirm.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 250.0f}, {640.0f, 130.0f});
    // Pulls in only the left edge, which moves the centre of the label's box from 320 to 355 on
    // the 640-wide button, away from the video icon at 42 to 98. The lookup depends on the child
    // name that TextButton assigns.
    if (Engine::Transform* label = confirm.transform().Find("Label")) W::AsRect(*label).SetOffsetMin({70.0f, 0.0f});
    Engine::Image& video = W::Icon(scene, "Video", &confirm.transform(), SpriteShape::Video, P::Text, 56.0f);
    W::Place(W::AsRect(video.transform()), {0.0f, 0.5f}, {0.5f, 0.5f}, {70.0f, 0.0f}, {56.0f, 56.0f});
    auto& pulse = confirm.gameObject().AddComponent<Animations::KR_UiAnim_AlphaFade>();
    // The group covers the button together with its label and icon, so they fade as one.
    pulse._panelCanvas = &Group(confirm.gameObject());
    pulse._pulseDuration = 0.6f;
    pulse._targetAlpha = 0.7f;
    Engine::Button& deny = W::TextButton(scene, "DenyButton", &panel, "NO, THANKS", P::Slate, {420.0f, 100.0f}, 40);
    W::Place(W::AsRect(deny.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 100.0f}, {420.0f, 100.0f});

    popUp._popupRoot = &root.gameObject();
    popUp._popupConfirm = &confirm;
    popUp._popupDeny = &deny;
    popUp._anim = &anim;
    return popUp;
}

}  // namespace

void BuildKindMetaAddOn(Scene& scene, const GameAssets& a) {
    using namespace Kindral;
    GameObject& canvasObject = scene.CreateObjectWith<Engine::RectTransform>("KindMetaCanvas");
    // Switched off straight after creation, so what is added beneath it stays inactive while the
    // wiring is incomplete.
    canvasObject.SetActive(false);
    Engine::AddOverlayCanvas(canvasObject, {.sortingOrder = KindMetaCanvasSortingOrder});
    auto& canvas = W::AsRect(canvasObject.transform());

    // Built inactive and wired, then switched on in this order: the logo registers first, so the
    // booster and the holder find it.
    BuildLogo(scene, canvas);
    // Created between the logo and the offer to fix the sibling order on the canvas; the toast
    // itself is added later, when the booster's object exists.
    RectTransform& toastArea = W::SafeArea(scene, &canvas);
    KR_BoosterPopUp& popUp = BuildOffer(scene, canvas);

    GameObject& boosterObject = scene.CreateObject("KR_CoinBooster");
    boosterObject.SetActive(false);
    auto& booster = boosterObject.AddComponent<KR_CoinBooster>();
    auto& views = boosterObject.AddComponent<KR_BoosterViewsUpdater>();
    auto& text = boosterObject.AddComponent<KR_BoosterTextUpdater>();
    KR_Ui_BlockAnimation& confirmation = BuildConfirmation(scene, toastArea, boosterObject, text);
    // The links run both ways: the booster knows its views and popup, and both point back to it.
    // Booster and popup also share one confirmation animation. No creation order could satisfy
    // that, hence the separate wiring step.
    views._coins = &booster;
    booster._viewUpdater = &views;
    booster._boosterPopUp = &popUp;
    booster._confirmAnimation = &confirmation;
    popUp._coins = &booster;
    popUp._confirmAnimation = &confirmation;

    GameObject& holderObject = scene.CreateObject("KindMetaBoosterHolder");
    holderObject.SetActive(false);
    auto& holder = holderObject.AddComponent<KindMetaBoosterHolder>();
    // Three of the variables are looked up by asset name and the rest come from the asset struct,
    // so renaming one of those three assets means changing the string here too.
    holder.isMainMenuActive = &Engine::Assets::Get<BoolVariable>("isMainMenuActive");
    holder.isTutorialActive = a.isTutorialActive;
    holder.isOneMoreChanceActive = &Engine::Assets::Get<BoolVariable>("isOneMoreChanceActive");
    holder.isAiming = a.isAiming;
    holder.gamePaused = &Engine::Assets::Get<BoolVariable>("gamePaused");
    holder._gameOverEvent = a.gameOver;
    holder._gameStartedEvent = a.newGameSessionStarted;

    canvasObject.SetActive(true);
    boosterObject.SetActive(true);
    holderObject.SetActive(true);
}

}  // namespace Ricolith
