/*
 * Wires the gameplay scene's interface: it registers a builder for each screen in a shared pool,
 * and places the field backdrop, the launcher's ball label, the tutorial hints and the UI manager
 * straight into the scene. The builders run later, when given a parent; each makes a widget tree,
 * adds the screen's view component, fills its fields with buttons, labels and event assets, and
 * returns it as a UIEntity. The GameAssets object is held by reference in these builders, so it
 * must outlive the pool entries. The canvas must already be in the scene, and the manager is
 * switched on last, when the pool and its own fields are complete.
 */
#include "game/Scenes/GameplayScreens.h"

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameOverScreens.h"
#include "game/Scenes/GameplayScene.h"
#include "game/Scenes/ScreenWidgets.h"
#include "game/Scripts/GUIEffects/FadeOnEnable.h"
#include "game/Scripts/GUIEffects/FadeIn.h"
#include "game/Scripts/GUIEffects/GUICanvas.h"
#include "game/Scripts/GUIEffects/GUIElement.h"
#include "game/Scripts/GUIEffects/Pulsate.h"
#include "game/Scripts/GUIEffects/SpawnFromSide.h"
#include "game/Scripts/GUIScripts/GUIManager.h"
#include "game/Scripts/GUIScripts/InGame/TutorialElements.h"
#include "game/Scripts/ScreenScale/HeaderKindralLogoPlace.h"
#include "game/SmallComponents/RewardedWaitComponent.h"
#include "kit/SafeZoneMover/UIRotate.h"
#include "game/Scripts/GUIScripts/Buttons/SoundButtonView.h"
#include "game/Scripts/GUIScripts/InGame/AvailableBallsText.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"
#include "game/Scripts/GUIScripts/InGame/HighScoreView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/InGame/ReturnBallsButtonView.h"
#include "game/Scripts/GUIScripts/InGame/CoinCounterView.h"
#include "game/Scripts/GUIScripts/InGame/UndoButtonView.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/NoInternet/NoInternetGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"
#include "game/Scripts/GUIScripts/UIEntityPool.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/ScreenScale/CanvasTabletScale.h"
#include "game/Scripts/ScreenScale/GameplayBoundsFitHandler.h"
#include "game/Scripts/ScreenScale/ScreenScalerIgnore.h"
#include "game/Scripts/ScreenScale/UIGameScreenAdjuster.h"
#include "kit/GDPRConsent/UI/CPPAButton.h"
#include "kit/GDPRConsent/UI/GDPRButton.h"
#include "rewards/Logo/KR_LogoPlacer.h"

namespace Ricolith {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Scene;
using Engine::SpriteShape;
using Engine::Transform;
using Engine::Vector2;
namespace W = Widgets;
namespace P = Widgets::Palette;

// Canvas units. The bars are at least this high: the header holds the score and the
// 104-unit pause button; the footer its buttons, with room for the extra-balls badge.
constexpr float HeaderHeight = 150.0f;
// In a footer at its minimum height this leaves 19 units above and below a button: (150 - 112) /
// 2.
constexpr float FooterButtonSize = 112.0f;
// Used twice: as the footer's starting height and as the lower limit given to the bounds fit
// handler, so the two cannot drift apart.
constexpr float FooterHeight = 150.0f;

// Compares exact names among the scene's root objects only, so a nested object is not found. With
// duplicate names the first root wins; with no match the result is null, which callers have to
// test.
GameObject* FindRoot(Scene& scene, const std::string& name) {
    for (GameObject* o : scene.RootObjects())
        if (o->Name() == name) return o;
    return nullptr;
}

using W::Caption;
using W::SafeArea;
using W::ScreenRoot;

// "BEST" over the best score and a coin beside the coin total, centred at `at` of parent.
void Counters(Scene& scene, Transform* parent, Vector2 anchor, Vector2 at, HighScoreView& best, SpecialPointsView& coins,
              const GameAssets& a, int valueSize) {
    // The group's pivot is its centre, so `at` moves the whole block as one. The two views belong
    // to the caller and may sit on another object; this function only fills in their label and
    // event fields.
    RectTransform& group = W::Rect(scene, "Counters", parent);
    W::Place(group, anchor, {0.5f, 0.5f}, at, {300.0f, 150.0f});
    Caption(scene, &group, "BEST", {0.5f, 1.0f}, {0.0f, -22.0f}, {300.0f, 40.0f}, 30, P::Muted);
    // The label is created empty because its text is the view's business. The event asset is
    // stored beside it, so each view has both its source and its target.
    best._highScoreLabel = &Caption(scene, &group, "", {0.5f, 1.0f}, {0.0f, -68.0f}, {300.0f, 56.0f}, valueSize, P::Text);
    best._highScoreChanged = a.highScoreChanged;
    Engine::Image& coin = W::Icon(scene, "Coin", &group, SpriteShape::Coin, P::Gold, 44.0f);
    // The coin is centred at -50 and is 44 wide, so its right edge is at -28. The value label
    // below starts at -20, which leaves a gap of 8.
    W::Place(W::AsRect(coin.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {-50.0f, 24.0f}, {44.0f, 44.0f});
    Engine::Text& value =
        Caption(scene, &group, "", {0.5f, 0.0f}, {40.0f, 24.0f}, {140.0f, 50.0f}, 40, P::Gold);
    value.SetAlignment(Engine::TextAnchor::MiddleLeft);
    // Placed a second time to put the pivot on the left edge. With left alignment a longer total
    // then grows to the right, away from the coin, instead of spreading both ways; the box ends at
    // 140, inside the group's half width of 150.
    W::Place(W::AsRect(value.transform()), {0.5f, 0.0f}, {0.0f, 0.5f}, {-20.0f, 24.0f}, {160.0f, 50.0f});
    coins._coinLabel = &value;
    coins._onSpecialPointsChanged = a.specialPointsChanged;
}

// The button's own caption is empty because two labels, one for each state, are laid over it. The
// view is added to the button's object, so a caller can position the whole button through the
// returned view's transform.
SoundButtonView& SoundToggle(Scene& scene, Transform* parent, Vector2 at) {
    Engine::Button& button = W::TextButton(scene, "SoundButton", parent, "", P::Green, {560.0f, 110.0f});
    auto& rect = W::AsRect(button.transform());
    // Sets the offset alone and leaves the anchors as the button was made. The pause and settings
    // dialogs pass zero here and then place the button again from the panel's top edge.
    rect.SetAnchoredPosition(at);
    auto& view = rect.gameObject().AddComponent<SoundButtonView>();
    view._soundMuteButton = &button;
    view._backgroundImage = rect.gameObject().GetComponent<Engine::Image>();
    view._soundOnColor = P::Green;
    view._soundOffColor = P::Slate;
    // The labels are handed over as whole objects, not as texts, so a state can be shown or hidden
    // without rewriting any wording.
    view._soundOnLabel = &W::Label(scene, "SoundOn", &rect, "SOUND: ON", 48, P::Text).gameObject();
    view._soundOffLabel = &W::Label(scene, "SoundOff", &rect, "SOUND: OFF", 48, P::Muted).gameObject();
    return view;
}

// The backdrop colour goes on the root while all the content hangs under the safe area, so the
// colour is not cut off at the safe area's edges.
UIEntity& BuildMainMenu(Scene& scene, Transform* parent, const GameAssets& a) {
    RectTransform& root = ScreenRoot(scene, "MainMenuGUI", parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(P::Backdrop);
    root.gameObject().AddComponent<FadeOnEnable>();
    RectTransform& safe = SafeArea(scene, &root);
    auto& menu = root.gameObject().AddComponent<MainMenuGUI>();
    menu._skinSettings = a.skinSettings;
    menu._newGameSessionRequested = a.newGameSessionRequested;
    // This flag is looked up by its asset name, unlike the settings and events around it, which
    // come from the GameAssets argument. The string has to match the asset's name exactly.
    menu.isMainMenuActive = &Engine::Assets::Get<BoolVariable>("isMainMenuActive");

    // The platform logo's place on this screen: the top-left corner, where the in-game header
    // keeps it too.
    RectTransform& logoPlace = W::Rect(scene, "KindralLogoPlace", &safe);
    // The place spans x 170 to 320, with its centre 75 below the top. That is half of
    // HeaderHeight, so it agrees with the in-game header's logo place while that header is 150
    // high.
    W::Place(logoPlace, {0.0f, 1.0f}, {0.0f, 0.5f}, {170.0f, -75.0f}, {150.0f, 100.0f});
    logoPlace.gameObject().AddComponent<Kindral::KRLogo::KR_LogoPlacer>()._position = &logoPlace;

    // Title and subtitle share one anchor at 78% of the height, so they move together on any
    // screen shape. The title reaches 80 below the anchor and the subtitle starts there: -110 + 30
    // = -80.
    Caption(scene, &safe, "RICOLITH", {0.5f, 0.78f}, {0.0f, 0.0f}, {1000.0f, 160.0f}, 132, P::Text);
    Caption(scene, &safe, "aim  -  bounce  -  break", {0.5f, 0.78f}, {0.0f, -110.0f}, {1000.0f, 60.0f}, 40, P::Muted,
            Engine::FontStyle::Regular);
    // Both counter views sit on the safe area's object, while their labels are made inside the
    // group that Counters builds.
    auto& best = safe.gameObject().AddComponent<HighScoreView>();
    auto& coins = safe.gameObject().AddComponent<SpecialPointsView>();
    Counters(scene, &safe, {0.5f, 0.6f}, {0.0f, 0.0f}, best, coins, a, 64);
    menu._highScoreView = &best;
    menu._specialPointsView = &coins;

    menu._playButton = &W::IconButton(scene, "PlayButton", &safe, SpriteShape::Play, P::Green, 300.0f);
    // Centred 40% up the safe area. The button reaches 150 below that point and its caption starts
    // at -165, so 15 units stay free between them.
    W::Place(W::AsRect(menu._playButton->transform()), {0.5f, 0.4f}, {0.5f, 0.5f}, {0.0f, 0.0f},
             {300.0f, 300.0f});
    Caption(scene, &safe, "PLAY", {0.5f, 0.4f}, {0.0f, -200.0f}, {400.0f, 70.0f}, 56, P::Text);

    // One row of the button table. The last member is the address of a field in the menu, which
    // lets a single loop both create each button and store it where the menu expects it.
    struct Entry {
        const char* name;
        SpriteShape icon;
        Color color;
        Engine::Button** field;
    };
    const Entry row[] = {{"TutorialButton", SpriteShape::Star, P::Violet, &menu._tutorialButton},
                         {"SettingsButton", SpriteShape::Gear, P::Slate, &menu._settingsButton},
                         {"ShopButton", SpriteShape::Cart, P::Blue, &menu._shopButton},
                         {"RateUsButton", SpriteShape::Check, P::Gold, &menu._rateUsButton}};
    // Matched to the rows above by index, so both arrays must keep the same order and length, and
    // the loop's literal 4 has to follow them.
    const char* captions[] = {"HOW TO", "SETTINGS", "SHOP", "RATE US"};
    for (int i = 0; i < 4; ++i) {
        Engine::Button& b = W::IconButton(scene, row[i].name, &safe, row[i].icon, row[i].color, 150.0f);
        // Spreads the buttons evenly about the centre: for i = 0 to 3, x is -345, -115, 115 and
        // 345. The 1.5 is half of the last index, so it changes with the number of buttons.
        const float x = (static_cast<float>(i) - 1.5f) * 230.0f;
        W::Place(W::AsRect(b.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {x, 260.0f}, {150.0f, 150.0f});
        // The caption box is as wide as the button spacing, 230, so neighbours can touch but not
        // overlap. Its top is at 175, 10 below the button's lower edge at 185.
        Caption(scene, &safe, captions[i], {0.5f, 0.0f}, {x, 150.0f}, {230.0f, 50.0f}, 32, P::Muted);
        *row[i].field = &b;
    }
    return menu;
}

// Both pointers may be null. The background is only stored, and the fit handler is tested before
// its fields are written, so without it the bars simply keep the heights set here.
UIEntity& BuildInGame(Scene& scene, Transform* parent, const GameAssets& a, Engine::Image* fieldBackground,
                      GameplayBoundsFitHandler* fit) {
    RectTransform& root = ScreenRoot(scene, "InGameGUI", parent);
    auto& screen = root.gameObject().AddComponent<InGameGUI>();
    screen._scoreChanged = a.scoreChanged;
    screen._skinSettings = a.skinSettings;
    screen._colorsSettings = a.colorsSettings;
    screen._colorBackground = fieldBackground;
    screen._gameplayBoundsFitHandler = fit;

    // Highlight lines along the field's top and bottom edges.
    auto edge = [&](const char* name, Vector2 anchor) -> RectTransform& {
        // The lines are children of the root, not of the safe area, and are built first because
        // the adjuster below needs their addresses.
        Engine::Image& line = W::Panel(scene, name, &root, Color{0.45f, 0.55f, 1.0f, 0.35f}, 0);
        line.SetRaycastTarget(false);
        auto& r = W::AsRect(line.transform());
        // Only the y of the anchor is used: the line always stretches from the left edge to the
        // right one. With stretched anchors a width delta of 0 means exactly the parent's width,
        // while 4 is the real height.
        r.SetAnchors({0.0f, anchor.y}, {1.0f, anchor.y});
        r.SetPivot({0.5f, 0.5f});
        r.SetSizeDelta({0.0f, 4.0f});
        r.SetAnchoredPosition({0.0f, 0.0f});
        return r;
    };
    RectTransform& topEdge = edge("FieldTopEdge", {0.0f, 1.0f});
    RectTransform& bottomEdge = edge("FieldBottomEdge", {0.0f, 0.0f});

    // A plain rectangle filling the root, not one from the SafeArea helper the other screens use.
    // This one carries the UIGameScreenAdjuster, which receives the two edge lines and the bounds
    // event.
    RectTransform& safe = W::Rect(scene, "SafeArea", &root);
    W::Fill(safe);
    auto& adjuster = safe.gameObject().AddComponent<UIGameScreenAdjuster>();
    adjuster.top = &topEdge;
    adjuster.bottom = &bottomEdge;
    adjuster._gameBoundsReady = a.gameBoundsReady;

    // Header: sized by the fit to the space above the field.
    Engine::Image& headerBar = W::Panel(scene, "Header", &safe, P::Bar, 0);
    auto& header = W::AsRect(headerBar.transform());
    header.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // The pivot is on the top edge, so a change of height extends the bar downwards and its top
    // stays where it is. The footer mirrors this with a pivot on its bottom edge.
    header.SetPivot({0.5f, 1.0f});
    header.SetSizeDelta({0.0f, HeaderHeight});
    header.SetAnchoredPosition({0.0f, 0.0f});
    auto& headerView = header.gameObject().AddComponent<GameplayHeaderView>();
    headerView._scoreChanged = a.scoreChanged;
    headerView._pauseButton = &W::IconButton(scene, "PauseButton", &header, SpriteShape::Pause, P::Slate, 104.0f);
    // The button covers x 38 to 142, which keeps it clear of the logo place that starts at 170.
    W::Place(W::AsRect(headerView._pauseButton->transform()), {0.0f, 0.5f}, {0.5f, 0.5f},
             {90.0f, 0.0f}, {104.0f, 104.0f});
    // Starts as "0" so the header has a readable score before the first score event arrives.
    headerView._scoreLabel = &Caption(scene, &header, "0", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 120.0f}, 96, P::Text);
    auto& best = header.gameObject().AddComponent<HighScoreView>();
    auto& coins = header.gameObject().AddComponent<SpecialPointsView>();
    RectTransform& right = W::Rect(scene, "Right", &header);
    // The right-hand pivot ties the block to the header's right edge: it covers the strip from 250
    // to 30 units in from that edge, whatever the header's width.
    W::Place(right, {1.0f, 0.5f}, {1.0f, 0.5f}, {-30.0f, 0.0f}, {220.0f, 120.0f});
    best._highScoreLabel = &Caption(scene, &right, "", {1.0f, 1.0f}, {-0.0f, -30.0f}, {220.0f, 50.0f}, 40, P::Text);
    best._highScoreLabel->SetAlignment(Engine::TextAnchor::MiddleRight);
    // Placed again with a pivot on the right edge, so together with the right alignment the last
    // digit stays put and longer numbers grow to the left, towards the BEST caption.
    W::Place(W::AsRect(best._highScoreLabel->transform()), {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, -30.0f},
             {220.0f, 50.0f});
    Engine::Text& bestCaption = Caption(scene, &right, "BEST", {1.0f, 1.0f}, {0.0f, -30.0f}, {220.0f, 50.0f}, 28, P::Muted);
    bestCaption.SetAlignment(Engine::TextAnchor::MiddleLeft);
    // The caption is pinned to the block's left side on the same row as the value. Their boxes
    // overlap, 120 and 220 wide in a block of 220, and it is the opposite alignments that keep the
    // texts apart.
    W::Place(W::AsRect(bestCaption.transform()), {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, -30.0f},
             {120.0f, 50.0f});
    best._highScoreChanged = a.highScoreChanged;
    Engine::Image& coin = W::Icon(scene, "Coin", &right, SpriteShape::Coin, P::Gold, 40.0f);
    W::Place(W::AsRect(coin.transform()), {0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 30.0f}, {40.0f, 40.0f});
    coins._coinLabel = &Caption(scene, &right, "", {1.0f, 0.0f}, {0.0f, 30.0f}, {170.0f, 50.0f}, 40, P::Gold);
    coins._coinLabel->SetAlignment(Engine::TextAnchor::MiddleRight);
    // The value takes 170 of the block's 220 units, leaving 50 on the left: 40 for the coin and a
    // gap of 10.
    W::Place(W::AsRect(coins._coinLabel->transform()), {1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 30.0f},
             {170.0f, 50.0f});
    coins._onSpecialPointsChanged = a.specialPointsChanged;
    headerView._highScoreView = &best;
    headerView._specialPointsView = &coins;
    {
        auto& score = headerView._scoreLabel->gameObject();
        // The slide and the fade are both components of the score label's own object, so the
        // pointers stored in its GUIElement refer to components that live alongside it. The slide
        // takes the header as its parent rectangle.
        auto& slide = score.AddComponent<SpawnFromSide>();
        slide.side = SpawnFromSide::Side::top;
        slide.canvasParentRect = &header;
        slide.animationVelocity = 1400.0f;
        slide.afterMaxPointReachedAnimationVelocity = 300.0f;
        slide.maxReachOffset = 12.0f;
        auto& fade = score.AddComponent<FadeIn>();
        fade.animationVelocity = 4.0f;
        auto& element = score.AddComponent<GUIElement>();
        element.spawnEffects = {&slide, &fade};
        header.gameObject().AddComponent<GUICanvas>();
        RectTransform& logoPlace = W::Rect(scene, "KindralLogoPlace", &header);
        // Centred on the header's height, so it moves as the header grows: 75 below the top at a
        // height of 150, but 100 below it at 200.
        W::Place(logoPlace, {0.0f, 0.5f}, {0.0f, 0.5f}, {170.0f, 0.0f}, {150.0f, 100.0f});
        header.gameObject().AddComponent<HeaderKindralLogoPlace>()._placementRect = &logoPlace;
        logoPlace.gameObject().AddComponent<Kindral::KRLogo::KR_LogoPlacer>()._position = &logoPlace;
    }

    // Footer: sized by the fit to the space below the field, above the banner; its buttons
    // stand in its middle.
    Engine::Image& footerBar = W::Panel(scene, "Footer", &safe, P::Bar, 0);
    auto& footer = W::AsRect(footerBar.transform());
    footer.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    footer.SetPivot({0.5f, 0.0f});
    footer.SetSizeDelta({0.0f, FooterHeight});
    footer.SetAnchoredPosition({0.0f, 0.0f});
    auto& footerView = footer.gameObject().AddComponent<GameplayFooterView>();
    // anchorX chooses the side, 0 for left and 1 for right, and x is the offset of the button's
    // centre from that side. An offset on the right must therefore be negative to point inwards.
    auto footerButton = [&](const char* name, SpriteShape icon, Color color, float x, float anchorX) -> Engine::Button& {
        Engine::Button& b = W::IconButton(scene, name, &footer, icon, color, FooterButtonSize);
        W::Place(W::AsRect(b.transform()), {anchorX, 0.5f}, {0.5f, 0.5f}, {x, 0.0f},
                 {FooterButtonSize, FooterButtonSize});
        return b;
    };
    // At -84 with a half width of 56 the button ends 28 units from the right edge; the undo button
    // has the same margin on the left.
    Engine::Button& returnButton = footerButton("ReturnBallsButton", SpriteShape::Arrow, P::Blue, -84.0f, 1.0f);
    // Half a turn makes the shared arrow shape point the opposite way. Only the icon child is
    // turned, not the button, and if there is no child of that name the step is skipped.
    if (Transform* icon = returnButton.transform().Find("Icon")) icon->SetLocalRotation(180.0f);
    auto& returnView = returnButton.gameObject().AddComponent<ReturnBallsButtonView>();
    returnView._returnBallsButton = &returnButton;
    // The cast is unchecked. It holds because this is a UI button whose transform has already been
    // used as a rectangle when footerButton placed it; the same goes for the two buttons below.
    returnView._root = static_cast<RectTransform*>(&returnButton.transform());
    returnView._canvasGroup = &returnButton.gameObject().AddComponent<Engine::CanvasGroup>();
    returnView._returnBallsRequestedByPlayer = a.returnBallsRequestedByPlayer;
    returnView._shootingSequenceStarted = a.shootingSequenceStarted;
    returnView._allBallsReturnedToPointer = a.allBallsReturnedToPointer;
    // This view also gets the new-session event, which the undo view does not. The shooting start
    // and the return of all balls are given to both.
    returnView._newGameSessionStarted = a.newGameSessionStarted;
    footerView._returnBallsButtonView = &returnView;

    Engine::Button& undoButton = footerButton("UndoButton", SpriteShape::Undo, P::Violet, 84.0f, 0.0f);
    auto& undoView = undoButton.gameObject().AddComponent<UndoButtonView>();
    undoView._undoButton = &undoButton;
    undoView._root = static_cast<RectTransform*>(&undoButton.transform());
    undoView._canvasGroup = &undoButton.gameObject().AddComponent<Engine::CanvasGroup>();
    undoView._shootingSequenceStarted = a.shootingSequenceStarted;
    undoView._allBallsReturnedToPointer = a.allBallsReturnedToPointer;
    footerView._undoButtonView = &undoView;

    // Second from the left: it covers x 164 to 276, 24 units after the undo button, which ends at
    // 140.
    Engine::Button& extraButton = footerButton("ExtraBallsButton", SpriteShape::Video, P::Green, 220.0f, 0.0f);
    auto& extraView = extraButton.gameObject().AddComponent<ExtraBallsView>();
    extraView._button = &extraButton;
    extraView._rootTransform = static_cast<RectTransform*>(&extraButton.transform());
    extraView._canvasGroup = &extraButton.gameObject().AddComponent<Engine::CanvasGroup>();
    extraView._adsSettings = a.advertisementSettings;
    Engine::Image& badge = W::Panel(scene, "Badge", &extraButton.transform(), P::Gold, 22);
    // The badge overlaps the button, so it must not take touches itself; otherwise a tap on the
    // count would not land on the button.
    badge.SetRaycastTarget(false);
    // The centre is 8 units inside the button's upper right corner. The badge is 44 high, so it
    // rises 14 above the button, which fits in the 19 units free there at the minimum footer
    // height.
    W::Place(W::AsRect(badge.transform()), {1.0f, 1.0f}, {0.5f, 0.5f}, {-8.0f, -8.0f}, {72.0f, 44.0f});
    extraView._extraBallsCountLabel = &W::Label(scene, "Count", &badge.transform(), "+0", 30, Color::FromHex(0x1B1F3B));
    {
        auto& pulse = badge.gameObject().AddComponent<Pulsate>();
        pulse.maxDilatationOffset = 0.08f;
        pulse.enlargmentVelocity = 0.4f;
        badge.gameObject().AddComponent<GUIElement>().spawnEffects = {&pulse};
        badge.gameObject().AddComponent<GUICanvas>();
        Engine::Image& waiting = W::Icon(scene, "Waiting", &extraButton.transform(), SpriteShape::Ring, P::Text, 40.0f);
        waiting.SetType(Engine::ImageType::Filled);
        waiting.SetFillMethod(Engine::ImageFillMethod::Radial360);
        // The ring is drawn at 70% so that it has a gap. A full ring would look the same at every
        // angle and its rotation could not be seen.
        waiting.SetFillAmount(0.7f);
        waiting.SetRaycastTarget(false);
        W::Place(W::AsRect(waiting.transform()), {0.0f, 1.0f}, {0.5f, 0.5f}, {10.0f, -10.0f},
                 {40.0f, 40.0f});
        waiting.gameObject().AddComponent<OvKit::UIRotate>().speed = -240.0f;
        auto& wait = extraButton.gameObject().AddComponent<RewardedWaitComponent>();
        // The waiting component sits on the button and is given the ring's object, so turning the
        // ring off would not turn the component off with it.
        wait._obj = &waiting.gameObject();
        extraView._rewardedWaitComponent = &wait;
    }
    footerView._extraBallsView = &extraView;

    screen._gameplayHeaderView = &headerView;
    screen._gameplayFooterView = &footerView;
    // The bars are passed on only now that they exist. The minimum heights are the same constants
    // the bars start with.
    if (fit) {
        fit->_uiHeader = &header;
        fit->_uiFooter = &footer;
        fit->_minHeaderHeight = HeaderHeight;
        fit->_minFooterHeight = FooterHeight;
    }
    return screen;
}

// A dialog panel with its title along the top.
RectTransform& Dialog(Scene& scene, Transform* parent, const char* title, Vector2 size) {
    // Returns the panel itself, so callers add their rows to it directly. The title takes up 40 to
    // 140 units below the top edge, and rows placed from the top have to start lower than that.
    RectTransform& rect = W::DialogPanel(scene, parent, size);
    Caption(scene, &rect, title, {0.5f, 1.0f}, {0.0f, -90.0f}, {size.x, 100.0f}, 76, P::Text);
    return rect;
}

UIEntity& BuildPause(Scene& scene, Transform* parent, const GameAssets& a) {
    RectTransform& root = ScreenRoot(scene, "PauseGUI", parent);
    auto& pause = root.gameObject().AddComponent<PauseGUI>();
    pause._skinSettings = a.skinSettings;
    pause.gamePaused = &Engine::Assets::Get<BoolVariable>("gamePaused");
    pause._newGameSessionRequested = a.newGameSessionRequested;
    // Made before the safe area, so it precedes the panel among the root's children and the dialog
    // comes after it.
    pause._exitBackgroundButton = &W::BackdropButton(scene, &root, P::Dim);
    root.gameObject().AddComponent<FadeOnEnable>();
    RectTransform& safe = SafeArea(scene, &root);
    RectTransform& panel = Dialog(scene, &safe, "PAUSED", {820.0f, 1180.0f});
    // Makes the panel catch touches on its empty parts, so a tap between two buttons does not fall
    // through to the backdrop button and count as an exit. The Image is used without a null check,
    // so the dialog panel must have one.
    panel.gameObject().GetComponent<Engine::Image>()->SetRaycastTarget(true);
    // y is measured from the panel's top edge, hence negative. Rows are 150 apart and 120 high,
    // leaving gaps of 30; the last one, at -1010, ends at 1070 of the panel's 1180.
    auto button = [&](const char* name, const char* text, Color color, float y) -> Engine::Button& {
        Engine::Button& b = W::TextButton(scene, name, &panel, text, color, {560.0f, 120.0f});
        W::Place(W::AsRect(b.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, y}, {560.0f, 120.0f});
        return b;
    };
    pause._continueButton = &button("ContinueButton", "CONTINUE", P::Green, -260.0f);
    pause._restartButton = &button("RestartButton", "RESTART", P::Blue, -410.0f);
    pause._menuButton = &button("MenuButton", "MENU", P::Slate, -560.0f);
    pause._tutorialButton = &button("TutorialButton", "HOW TO PLAY", P::Violet, -710.0f);
    SoundButtonView& sound = SoundToggle(scene, &panel, {0.0f, 0.0f});
    // Replaces the zero offset given above and puts the toggle in the fifth row. It is 110 high
    // rather than 120, so the gaps around it are 35.
    W::Place(W::AsRect(sound.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -860.0f},
             {560.0f, 110.0f});
    pause._soundButtonView = &sound;
    pause._rateUsButton = &button("RateUsButton", "RATE US", P::Gold, -1010.0f);
    return pause;
}

// Takes no GameAssets because none of its fields needs an event or a settings asset.
UIEntity& BuildSettings(Scene& scene, Transform* parent) {
    RectTransform& root = ScreenRoot(scene, "SettingsGUI", parent);
    auto& settings = root.gameObject().AddComponent<SettingsGUI>();
    settings._backgroundBackButton = &W::BackdropButton(scene, &root, P::Dim);
    root.gameObject().AddComponent<FadeOnEnable>();
    RectTransform& safe = SafeArea(scene, &root);
    RectTransform& panel = Dialog(scene, &safe, "SETTINGS", {820.0f, 940.0f});
    SoundButtonView& sound = SoundToggle(scene, &panel, {0.0f, 0.0f});
    W::Place(W::AsRect(sound.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -280.0f},
             {560.0f, 110.0f});
    settings._soundButtonView = &sound;
    // The consent buttons show themselves only while their privacy regime applies.
    Engine::Button& privacy = W::TextButton(scene, "PrivacyButton", &panel, "PRIVACY", P::Blue, {560.0f, 110.0f}, 44);
    W::Place(W::AsRect(privacy.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -430.0f},
             {560.0f, 110.0f});
    // The component is on the dialog panel and only points at the button's object. It therefore
    // stays active while the button is hidden and is able to show it again.
    panel.gameObject().AddComponent<OvKit::GDPRButton>().panel = &privacy.gameObject();
    Engine::Button& doNotSell =
        W::TextButton(scene, "DoNotSellButton", &panel, "DO NOT SELL MY INFO", P::Violet, {560.0f, 110.0f}, 40);
    W::Place(W::AsRect(doNotSell.transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -580.0f},
             {560.0f, 110.0f});
    // Wired like the privacy button, with its own component. The rows have fixed positions, so a
    // hidden button leaves its space empty and the others do not move up.
    panel.gameObject().AddComponent<OvKit::CPPAButton>().panel = &doNotSell.gameObject();
    Engine::Button& back = W::TextButton(scene, "BackButton", &panel, "BACK", P::Slate, {560.0f, 120.0f});
    // Anchored to the bottom edge, unlike the rows above, so it keeps its distance from that edge
    // if the panel's height is changed.
    W::Place(W::AsRect(back.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 120.0f}, {560.0f, 120.0f});
    settings._backButton = &back;
    return settings;
}

UIEntity& BuildHowToPlay(Scene& scene, Transform* parent, const GameAssets& a) {
    RectTransform& root = ScreenRoot(scene, "TutorialGUI", parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(P::Dim);
    root.gameObject().AddComponent<FadeOnEnable>();
    auto& tutorial = root.gameObject().AddComponent<TutorialGUI>();
    tutorial.isTutorialActive = a.isTutorialActive;
    RectTransform& safe = SafeArea(scene, &root);
    RectTransform& panel = Dialog(scene, &safe, "HOW TO PLAY", {900.0f, 1120.0f});
    // Each step is one icon and one line of text. The rows are drawn in the table's order, and the
    // loop's literal 6 must equal the number of entries.
    struct Step {
        SpriteShape icon;
        Color color;
        const char* text;
    };
    const Step steps[] = {{SpriteShape::Arrow, P::Text, "Hold and drag to aim"},
                          {SpriteShape::Play, P::Green, "Release to fire the balls"},
                          {SpriteShape::Square, P::Red, "Each hit takes 1 off a brick"},
                          {SpriteShape::Plus, P::Green, "+ gives one more ball"},
                          {SpriteShape::Coin, P::Gold, "Coins buy ball skins"},
                          {SpriteShape::Close, P::Red, "No brick may reach the bottom"}};
    for (int i = 0; i < 6; ++i) {
        // Rows go down from -230 in steps of 118: the first is at -230 and the sixth at -230 - 5 *
        // 118 = -820. Its text box ends at 860, and the OK button begins at 950 in the panel of
        // 1120.
        const float y = -230.0f - static_cast<float>(i) * 118.0f;
        Engine::Image& icon = W::Icon(scene, "StepIcon", &panel, steps[i].icon, steps[i].color, 72.0f);
        W::Place(W::AsRect(icon.transform()), {0.0f, 1.0f}, {0.5f, 0.5f}, {110.0f, y}, {72.0f, 72.0f});
        Engine::Text& t = Caption(scene, &panel, steps[i].text, {0.0f, 1.0f}, {0.0f, y}, {680.0f, 80.0f}, 40, P::Text,
                                  Engine::FontStyle::Regular);
        t.SetAlignment(Engine::TextAnchor::MiddleLeft);
        // Moves the pivot to the left edge so that all the lines start at x = 180, 34 units after
        // the icon's right edge at 146. The box ends at 860, inside the panel's 900.
        W::Place(W::AsRect(t.transform()), {0.0f, 1.0f}, {0.0f, 0.5f}, {180.0f, y}, {680.0f, 80.0f});
    }
    Engine::Button& ok = W::TextButton(scene, "OkButton", &panel, "OK", P::Green, {420.0f, 120.0f});
    W::Place(W::AsRect(ok.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {420.0f, 120.0f});
    tutorial._okButton = &ok;
    return tutorial;
}

// Has no backdrop button, unlike the pause and settings screens, so trying again is the only
// action this screen offers.
UIEntity& BuildNoInternet(Scene& scene, Transform* parent) {
    RectTransform& root = ScreenRoot(scene, "NoInternetGUI", parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(Color::FromHex(0x0B0D1C));
    auto& blocker = root.gameObject().AddComponent<NoInternetGUI>();
    RectTransform& safe = SafeArea(scene, &root);
    Engine::Image& icon = W::Icon(scene, "Icon", &safe, SpriteShape::Close, P::Red, 220.0f);
    // The icon hangs at 62% of the height but the texts hang from the middle, so the gap between
    // them grows with the screen. At 2000 units it is 0.12 * 2000 - 110 - 90 = 40.
    W::Place(W::AsRect(icon.transform()), {0.5f, 0.62f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f});
    Caption(scene, &safe, "NO INTERNET", {0.5f, 0.5f}, {0.0f, 40.0f}, {1000.0f, 100.0f}, 80, P::Text);
    Caption(scene, &safe, "Check your connection and try again.", {0.5f, 0.5f}, {0.0f, -50.0f}, {1000.0f, 60.0f}, 40,
            P::Muted, Engine::FontStyle::Regular);
    Engine::Button& retry = W::TextButton(scene, "TryAgainButton", &safe, "TRY AGAIN", P::Blue, {520.0f, 120.0f});
    W::Place(W::AsRect(retry.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -220.0f},
             {520.0f, 120.0f});
    blocker._tryAgainButton = &retry;
    return blocker;
}

// A world-space label that follows the launcher.
void BuildBallsLabel(Scene& scene, const GameAssets& a) {
    RectTransform& rect = W::WorldCanvas(scene, "AvailableBallsText", nullptr, {1.0f, 0.4f}, 20);
    GameObject& o = rect.gameObject();
    // Switched off before the component is added, so that the component cannot become active with
    // its label and events still unset. It is switched on again once the last field is filled.
    o.SetActive(false);
    Engine::Text& label = W::Label(scene, "Count", &rect, "x1", 30, P::Text);
    auto& text = o.AddComponent<AvailableBallsText>();
    text._countLabel = &label;
    text._rectTransform = &rect;
    text._shootingSequenceCompleted = a.shootingSequenceCompleted;
    text._allBallsReturnedToPointer = a.allBallsReturnedToPointer;
    text._newGameSessionStarted = a.newGameSessionStarted;
    text._remainingBallsToShootSequentially = a.remainingBallsToShootSequentially;
    o.SetActive(true);
}

// The play field's backdrop behind the board (world space, under the walls and bricks).
Engine::Image* BuildFieldBackdrop(Scene& scene) {
    // 4.3 - (-4.8) = 9.1 world units, and the width is twice 2.8, so 5.6. Both follow the layout
    // constants, so the backdrop changes with the field.
    const float height = GameplayLayout::FieldTop - GameplayLayout::FieldBottom;
    RectTransform& rect =
        W::WorldCanvas(scene, "FieldBackground", nullptr, {GameplayLayout::FieldHalfWidth * 2.0f, height}, -20);
    // The field is not centred on the origin: the middle of 4.3 and -4.8 is -0.25. Left at zero,
    // the backdrop would stick out above the field and fall short below it.
    rect.SetPosition({0.0f, (GameplayLayout::FieldTop + GameplayLayout::FieldBottom) * 0.5f, 0.0f});
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    image.SetColor(Color::FromHex(0x161A33));
    // The backdrop covers the whole play field, so as a touch target it could take the touches
    // meant for aiming.
    image.SetRaycastTarget(false);
    return &image;
}

}  // namespace

// Expects a scene that already has its canvas, fit handler and camera as root objects. Only the
// canvas is essential; the others may be absent and their steps are then skipped or given null.
void BuildGameplayScreens(Scene& scene, const GameAssets& a) {
    GameObject* canvasObject = FindRoot(scene, "GameplayCanvas");
    GameObject* fitObject = FindRoot(scene, "GameplayBoundsFitHandler");
    auto* canvas = canvasObject ? canvasObject->GetComponent<Engine::Canvas>() : nullptr;
    auto* fit = fitObject ? fitObject->GetComponent<GameplayBoundsFitHandler>() : nullptr;
    // Tested before anything is changed, so on failure the scene and the pool are left as they
    // were. A root of the right name but without a Canvas component ends here too.
    if (!canvas) {
        Engine::Log::Error("Gameplay screens: the scene has no GameplayCanvas");
        return;
    }
    // The camera is fitted to the field by its own handler.
    if (GameObject* cameraObject = FindRoot(scene, "Main Camera"); cameraObject && !cameraObject->GetComponent<ScreenScalerIgnore>())
        cameraObject->AddComponent<ScreenScalerIgnore>();
    // Added only if absent, so a canvas that already has this component does not get a second one.
    if (!canvasObject->GetComponent<CanvasTabletScale>()) canvasObject->AddComponent<CanvasTabletScale>();
    // The screens' own header and footer take over from placeholder bars.
    for (const char* placeholder : {"InGameHeader", "InGameFooter"})
        if (Transform* t = canvasObject->transform().Find(placeholder)) t->gameObject().SetActive(false);

    // Made before the pool is filled because the in-game builder captures the backdrop's image.
    Engine::Image* fieldBackground = BuildFieldBackdrop(scene);
    BuildBallsLabel(scene, a);

    auto& pool = Engine::Assets::Get<UIEntityPool>("UIEntityPool");
    // The pool is a shared asset and not part of this scene, so it can still hold entries from an
    // earlier build. Clearing it first prevents duplicates and drops builders that refer to that
    // build's objects.
    pool.Clear();
    // The in-game screen is built at some later time, so its builder keeps handles and resolves
    // them when it runs instead of keeping raw pointers. The fit handler may already be null at
    // this point.
    Engine::Handle<Engine::Image> background(fieldBackground);
    Engine::Handle<GameplayBoundsFitHandler> fitHandle(fit);
    // Each entry pairs a name and a type with a builder, and the type must be the class that
    // builder returns. The scene is taken from the parent at build time, so it is not captured.
    pool.Add({"MainMenu", typeid(MainMenuGUI), [&a](Transform* p) -> UIEntity& { return BuildMainMenu(W::SceneOf(p), p, a); }});
    pool.Add({"InGame", typeid(InGameGUI), [&a, background, fitHandle](Transform* p) -> UIEntity& {
                  return BuildInGame(W::SceneOf(p), p, a, background.Get(), fitHandle.Get());
              }});
    pool.Add({"Pause", typeid(PauseGUI), [&a](Transform* p) -> UIEntity& { return BuildPause(W::SceneOf(p), p, a); }});
    pool.Add({"Settings", typeid(SettingsGUI), [](Transform* p) -> UIEntity& { return BuildSettings(W::SceneOf(p), p); }});
    pool.Add({"HowToPlay", typeid(TutorialGUI), [&a](Transform* p) -> UIEntity& { return BuildHowToPlay(W::SceneOf(p), p, a); }});
    pool.Add({"NoInternet", typeid(NoInternetGUI), [](Transform* p) -> UIEntity& { return BuildNoInternet(W::SceneOf(p), p); }});
    // Adds the remaining screens to the same pool. It has to come after Clear, which would
    // otherwise remove them.
    BuildGameOverShopAndTutorial(scene, pool, a);

    GameObject& managerObject = scene.CreateObject("UIManager");
    // Kept inactive until the end of the function, so the manager cannot start before its pool,
    // canvas and event are set and the tutorial hints exist.
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<UIManager>();
    manager._gameOver = a.gameOver;
    manager._uiEntityPool = &pool;
    manager._gameplayCanvas = canvas;
    scene.CreateObject("GUIManager").AddComponent<GUIManager>();
    RectTransform& hints = W::Rect(scene, "TutorialElements", &canvasObject->transform());
    W::Fill(hints);
    // The hints get a container of their own so that it can be hidden while the component on the
    // parent object stays active.
    RectTransform& hintContainer = W::Rect(scene, "Container", &hints);
    W::Fill(hintContainer);
    auto& tutorialElements = hints.gameObject().AddComponent<TutorialElements>();
    tutorialElements._container = &hintContainer.gameObject();
    tutorialElements._uiManager = &manager;
    // Must remain the last step: from here on the manager can run and ask the pool for screens.
    managerObject.SetActive(true);
}

}  // namespace Ricolith
