/*
 * Builds the game-over, one-more-chance and shop screens and the tutorial hint in code. The three
 * screens are only registered here as factories in the pool: each is built when its factory is
 * called with a parent, and the shop in turn hands its GUI a factory for its cells. A screen
 * builder lays out the widgets, adds the GUI component to the root object and fills its fields
 * with the widgets, events and settings it works on. The tutorial is made in the scene at once,
 * kept switched off until it is wired. The factories hold a reference to the GameAssets, so that
 * object must outlive the pool.
 */
#include "game/Scenes/GameOverScreens.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CoinEffectSpawner/CoinEffectSpawner.h"
#include "game/GameAssets/GameAssets.h"
#include "game/HandAnimation/HandPointer.h"
#include "game/OneMoreChance/OneMoreChanceCounter.h"
#include "game/OneMoreChanseABTest/OneMoreChanseABTest.h"
#include "game/Scenes/GameplayScene.h"
#include "game/Scenes/ScreenWidgets.h"
#include "game/Scripts/GUIEffects/FadeOnEnable.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/CoinCounterView.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemView.h"
#include "game/Scripts/GUIScripts/UIEntityPool.h"
#include "game/SmallComponents/CoinPack.h"
#include "game/SmallComponents/RC_UiText_BestScore.h"
#include "game/TutorialController/TutorialController.h"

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

// Ties two ends together: the coin template is registered under this path, and a spawner carries
// the path rather than an object. The path in both places has to stay the same, and the
// registration has to come before the first coin is spawned.
constexpr const char* kCoinEffectTemplate = "UI/CoinEffect";

using W::AsRect;
using W::DialogPanel;
using W::Localized;
using W::PlacedTextButton;
using W::SafeArea;
using W::ScreenRoot;

// The coin picture that rises from a reward.
void RegisterCoinEffect() {
    // The registration is made once; when the scene's screens are built again, the template
    // already there is kept and the call does nothing.
    if (Engine::Templates::Has(kCoinEffectTemplate)) return;
    Engine::Templates::Register(kCoinEffectTemplate, [](Transform* parent) -> GameObject& {
        // The scene is taken from the parent, so a coin cannot be created from this template with
        // a null parent.
        Scene& scene = parent->gameObject().Scene();
        Engine::Image& coin = W::Icon(scene, "CoinEffect", parent, SpriteShape::Coin, P::Gold, 90.0f);
        // The coin is drawn near the button that gave the reward and must not catch the pointer in
        // its place.
        coin.SetRaycastTarget(false);
        // The coin is handed out switched off, so it shows only after its user activates it.
        coin.gameObject().SetActive(false);
        return coin.gameObject();
    });
}

// Puts the spawner on the object the reward comes from. The result is returned for a caller that
// has a field for it, as the game-over screen does; the shop only needs the component to be on its
// button.
CoinEffectSpawner& AddCoinSpawner(GameObject& host) {
    auto& spawner = host.AddComponent<CoinEffectSpawner>();
    spawner.coinPrefab = kCoinEffectTemplate;
    // The screens are in canvas units: the coin rises about 120 of them.
    spawner.moveUpVelocity = 120.0f;
    return spawner;
}

// The backdrop image, the fade and the GUI component sit on the root, so the screen switches on
// and off as one object. Everything the player reads or presses goes under the safe-area rect
// instead, which keeps it clear of the display's edges without cutting the backdrop.
UIEntity& BuildGameOver(Scene& scene, Transform* parent, const GameAssets& a) {
    RectTransform& root = ScreenRoot(scene, "GameOverGUI", parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(P::Backdrop);
    root.gameObject().AddComponent<FadeOnEnable>();
    auto& screen = root.gameObject().AddComponent<GameOverGUI>();
    screen._skinSettings = a.skinSettings;
    screen._newGameSessionRequested = a.newGameSessionRequested;
    RectTransform& safe = SafeArea(scene, &root);

    Localized(scene, &safe, "txt_game_over", "Game over", {0.5f, 0.88f}, {0.0f, 0.0f}, {1000.0f, 150.0f}, 110, P::Text);

    RectTransform& card = DialogPanel(scene, &safe, {820.0f, 560.0f}, {0.0f, 260.0f});
    Localized(scene, &card, "txt_score", "Score", {0.5f, 1.0f}, {0.0f, -70.0f}, {700.0f, 60.0f}, 44, P::Muted);
    screen._scoreLabel = &W::Label(scene, "ScoreLabel", &card, "0", 170, P::Text);
    // The arguments after the rect are anchor, pivot, position and size. With a top anchor and a
    // centred pivot, -200 and a height of 180 make the label span from 110 to 290 units below the
    // card's top edge.
    W::Place(AsRect(screen._scoreLabel->transform()), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -200.0f}, {700.0f, 180.0f});

    // The "Best" and "New best!" captions get exactly the same rectangle, so they are
    // alternatives: with both active they would be drawn over each other. The GUI receives the two
    // objects, not the texts, so that a caption goes on or off together with its star.
    RectTransform& bestPanel = W::Rect(scene, "BestScorePanel", &card);
    W::Place(bestPanel, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 150.0f}, {700.0f, 70.0f});
    Localized(scene, &bestPanel, "txt_best", "Best", {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 70.0f}, 44, P::Muted);
    RectTransform& highPanel = W::Rect(scene, "HighScorePanel", &card);
    W::Place(highPanel, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 150.0f}, {700.0f, 70.0f});
    Engine::Image& star = W::Icon(scene, "Star", &highPanel, SpriteShape::Star, P::Gold, 60.0f);
    W::Place(AsRect(star.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {-230.0f, 0.0f}, {60.0f, 60.0f});
    Localized(scene, &highPanel, "txt_new_best", "New best!", {0.5f, 0.5f}, {20.0f, 0.0f}, {460.0f, 70.0f}, 48, P::Gold);
    screen._bestScorePanel = &bestPanel.gameObject();
    screen._highScorePanel = &highPanel.gameObject();
    // The number is a child of the card and not of either caption panel, so it stays visible
    // whichever caption is shown. Its centre at 75 and height of 80 put its top at 115, which is
    // just where the captions begin (150 - 35).
    screen._highScoreLabel = &W::Label(scene, "HighScoreLabel", &card, "0", 64, P::Text);
    W::Place(AsRect(screen._highScoreLabel->transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 75.0f}, {700.0f, 80.0f});

    screen._restartGameButton = &PlacedTextButton(scene, &safe, "RestartButton", "txt_restart", "Restart", P::Green,
                                                  {0.5f, 0.5f}, {0.0f, -125.0f}, {620.0f, 150.0f}, 64);

    Engine::Button& coins = PlacedTextButton(scene, &safe, "RewardedCoinsButton", "txt_get_coins", "+20 coins", P::Violet,
                                             {0.5f, 0.5f}, {0.0f, -305.0f}, {620.0f, 130.0f});
    Engine::Image& video = W::Icon(scene, "VideoIcon", &coins.transform(), SpriteShape::Video, P::Text, 64.0f);
    W::Place(AsRect(video.transform()), {0.0f, 0.5f}, {0.5f, 0.5f}, {80.0f, 0.0f}, {64.0f, 64.0f});
    // This button is bound to its handler here, while the other buttons of the screen are only
    // handed over as pointers. The handler is bound to this very GUI object, which lives in the
    // same hierarchy as the button.
    coins.onClick.AddPersistentListener(Engine::Action::Bind<&GameOverGUI::OnGetCoinButtonClick>(&screen));
    screen._rewardedCoinsButton = &coins;
    screen._coinEffectSpawner = &AddCoinSpawner(coins.gameObject());

    // One bottom-row button as data. The last member is the address of a pointer field of the
    // screen, so the loop below can store the button it creates into the right named field without
    // a branch for each.
    struct Entry {
        const char* name;
        SpriteShape icon;
        Color color;
        const char* key;
        const char* caption;
        Engine::Button** field;
    };
    const Entry row[] = {{"MainMenuButton", SpriteShape::Home, P::Slate, "txt_menu", "Menu", &screen._mainMenuButton},
                         {"ShopButton", SpriteShape::Cart, P::Blue, "txt_shop", "Shop", &screen._shopButton},
                         {"SettingsButton", SpriteShape::Gear, P::Slate, "txt_settings", "Settings", &screen._settingsButton},
                         {"RateUsButton", SpriteShape::Star, P::Gold, "txt_rate_us", "Rate us", &screen._rateUsButton}};
    for (int i = 0; i < 4; ++i) {
        // Centres the row on the anchor: for the four entries x is -345, -115, 115 and 345. A
        // button is 150 wide, which leaves 80 between neighbours. Another entry needs the loop
        // bound and the 1.5 changed together, since 1.5 is (4 - 1) / 2.
        const float x = (static_cast<float>(i) - 1.5f) * 230.0f;
        Engine::Button& b = W::IconButton(scene, row[i].name, &safe, row[i].icon, row[i].color, 150.0f);
        W::Place(AsRect(b.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {x, 300.0f}, {150.0f, 150.0f});
        // The caption is a sibling of the button and repeats its x. Its width equals the step of
        // 230, the most it can have without running into the next caption's box.
        Localized(scene, &safe, row[i].key, row[i].caption, {0.5f, 0.0f}, {x, 190.0f}, {230.0f, 50.0f}, 32, P::Muted);
        *row[i].field = &b;
    }
    return screen;
}

UIEntity& BuildOneMoreChance(Scene& scene, Transform* parent, const GameAssets& /*a*/) {
    RectTransform& root = ScreenRoot(scene, "OneMoreChanceGUI", parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(P::Dim);
    auto& screen = root.gameObject().AddComponent<OneMoreChanceGUI>();
    // The flag and the event are looked up by asset name here instead of being taken from the
    // GameAssets argument, so these strings must match the names under which the assets exist.
    screen.isOneMoreChanceActive = &Engine::Assets::Get<BoolVariable>("isOneMoreChanceActive");
    screen._gameOverCounterFinished = &Engine::Assets::Get<GameEvent>("gameOverCounterFinished");
    RectTransform& safe = SafeArea(scene, &root);

    RectTransform& panel = DialogPanel(scene, &safe, {860.0f, 1180.0f});
    // There are two canvas groups: this one spans the whole panel and the one on "Buttons" below
    // spans only the two buttons. The counter gets both, so it can treat the buttons apart from
    // the rest of the panel.
    auto& panelGroup = panel.gameObject().AddComponent<Engine::CanvasGroup>();
    Localized(scene, &panel, "txt_one_more_chance", "One more chance?", {0.5f, 1.0f}, {0.0f, -100.0f}, {820.0f, 110.0f},
              76, P::Text);
    Engine::Text& hint = Localized(scene, &panel, "txt_one_more_chance_hint",
                                   "Watch a video to clear the two lowest rows and go on.", {0.5f, 1.0f},
                                   {0.0f, -210.0f}, {740.0f, 120.0f}, 40, P::Muted, Engine::FontStyle::Regular);
    // The hint is longer than its 740-unit box at this font size, so it has to wrap; the titles
    // keep the widget's own overflow setting.
    hint.SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);

    // The countdown: a ring that empties around the number.
    RectTransform& timer = W::Rect(scene, "Counter", &panel);
    W::Place(timer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {360.0f, 360.0f});
    // The slate track is created before the gold ring and has the same size, so it lies
    // underneath. As the gold ring empties, the slate one shows through in the emptied part.
    Engine::Image& track = W::Icon(scene, "Track", &timer, SpriteShape::Ring, P::Slate, 360.0f);
    W::Fill(AsRect(track.transform()));
    Engine::Image& fill = W::Icon(scene, "Fill", &timer, SpriteShape::Ring, P::Gold, 360.0f);
    W::Fill(AsRect(fill.transform()));
    // The partial ring depends on the Filled type: the radial method and the origin below only
    // have a meaning for an image of that type.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::ImageFillMethod::Radial360);
    fill.SetFillOrigin(2);
    Engine::Text& number = W::Label(scene, "Number", &timer, "10", 150, P::Text);
    auto& counter = timer.gameObject().AddComponent<OneMoreChanceCounter>();
    // The counter and the screen share one event object, so the end of the countdown reaches both
    // ends without a direct call between them. Replacing it in one place only would break that
    // link.
    counter._gameOverCounterFinished = screen._gameOverCounterFinished;
    counter._imageCounter = &fill;
    counter._textCounter = &number;
    counter._panelGroup = &panelGroup;
    screen._counter = &counter;

    // The remote switch's alternative to the countdown: no timer, only the buttons.
    RectTransform& noTimer = W::Rect(scene, "ContinueHint", &panel);
    // This has the same rectangle as the countdown, because only one of the two is meant to be
    // seen at a time.
    W::Place(noTimer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {360.0f, 360.0f});
    Engine::Image& videoIcon = W::Icon(scene, "Video", &noTimer, SpriteShape::Video, P::Gold, 220.0f);
    W::Fill(AsRect(videoIcon.transform()));
    // The switch sits on the panel and not on either object it controls, so turning one of them
    // off does not turn off the component that decides.
    auto& abTest = panel.gameObject().AddComponent<OneMoreChanseABTest>();
    abTest.objCounter = &timer.gameObject();
    abTest.objButton = &noTimer.gameObject();
    // The countdown is the starting state; without a change by the switch component, the
    // alternative stays hidden.
    noTimer.gameObject().SetActive(false);

    RectTransform& inner = W::Rect(scene, "Buttons", &panel);
    // Both the anchor and the pivot are at the bottom, so the group stands 40 units above the
    // panel's lower edge and reaches up to 400. The buttons inside are measured from the group's
    // top.
    W::Place(inner, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {860.0f, 360.0f});
    // The counter's last field can be filled only here, because the button group does not exist
    // when the counter is added. Code moved between these places must not let the counter start
    // before this line.
    counter._panelInternalGroup = &inner.gameObject().AddComponent<Engine::CanvasGroup>();
    screen._useChanceButton = &PlacedTextButton(scene, &inner, "UseChanceButton", "txt_continue", "Continue", P::Green,
                                                {0.5f, 1.0f}, {0.0f, -90.0f}, {620.0f, 150.0f}, 64);
    Engine::Image& play = W::Icon(scene, "VideoIcon", &screen._useChanceButton->transform(), SpriteShape::Video, P::Text,
                                  70.0f);
    W::Place(AsRect(play.transform()), {0.0f, 0.5f}, {0.5f, 0.5f}, {80.0f, 0.0f}, {70.0f, 70.0f});
    screen._gameOverButton = &PlacedTextButton(scene, &inner, "GameOverButton", "txt_no_thanks", "No, thanks", P::Slate,
                                               {0.5f, 1.0f}, {0.0f, -260.0f}, {520.0f, 110.0f}, 46);
    return screen;
}

// One shop cell: the ball, its price (locked) or nothing (unlocked), and the selection outline.
ShopItemView& BuildShopCell(Scene& scene, Transform* parent, const GameAssets& a) {
    // The background is the root of the cell and also the button's target graphic, so the whole
    // cell is the pressing area. The children are created from back to front: the outline first,
    // then the ball and price groups that must be seen on top of it.
    Engine::Image& background = W::Panel(scene, "ShopItem", parent, P::Slate, 36);
    RectTransform& cell = AsRect(background.transform());
    cell.SetSizeDelta({230.0f, 270.0f});
    auto& button = cell.gameObject().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);

    Engine::Image& outline = W::Panel(scene, "SelectedOutline", &cell, P::Gold, 36);
    W::Fill(AsRect(outline.transform()));
    outline.SetRaycastTarget(false);
    // The outline is a filled gold panel with a smaller slate one on it. The cell measures 230 by
    // 270 and this panel 214 by 254, so a gold border of 8 units remains on each side. If the cell
    // size changes, this size has to follow.
    Engine::Image& inside = W::Panel(scene, "Inside", &outline.transform(), P::Slate, 30);
    W::Place(AsRect(inside.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {214.0f, 254.0f});
    inside.SetRaycastTarget(false);

    // The unlocked and locked looks are two full-size groups over the same cell. Each has its own
    // ball image, since the locked ball is smaller, faded to 0.35 and moved up to make room for
    // the price.
    RectTransform& unlocked = W::Rect(scene, "Unlocked", &cell);
    W::Fill(unlocked);
    Engine::Image& ball = W::Icon(scene, "Ball", &unlocked, SpriteShape::Circle, Color::White(), 130.0f);
    W::Place(AsRect(ball.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {130.0f, 130.0f});

    RectTransform& locked = W::Rect(scene, "Locked", &cell);
    W::Fill(locked);
    Engine::Image& lockedBall = W::Icon(scene, "Ball", &locked, SpriteShape::Circle, Color{1.0f, 1.0f, 1.0f, 0.35f}, 110.0f);
    W::Place(AsRect(lockedBall.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 35.0f}, {110.0f, 110.0f});
    Engine::Image& coin = W::Icon(scene, "Coin", &locked, SpriteShape::Coin, P::Gold, 44.0f);
    W::Place(AsRect(coin.transform()), {0.5f, 0.0f}, {0.5f, 0.5f}, {-48.0f, 45.0f}, {44.0f, 44.0f});
    Engine::Text& cost = W::Label(scene, "Cost", &locked, "200", 42, P::Gold);
    // The price is left-aligned with its pivot on the left edge, so a longer number grows to the
    // right and the coin stays put. The coin covers -70 to -26 and the text starts at -18, which
    // leaves a gap of 8.
    cost.SetAlignment(Engine::TextAnchor::MiddleLeft);
    W::Place(AsRect(cost.transform()), {0.5f, 0.0f}, {0.0f, 0.5f}, {-18.0f, 45.0f}, {120.0f, 50.0f});

    auto& view = cell.gameObject().AddComponent<ShopItemView>();
    // These two events are the same assets BuildShop gives to the shop GUI, found under the same
    // names. That is how a cell and its screen are connected, as the cell holds no pointer to the
    // screen.
    view._notEnoughCoinsForPurchaseSkin = &Engine::Assets::Get<GameEvent>("notEnoughCoinsForPurchaseSkin");
    view._newSkinUnlocked = &Engine::Assets::Get<MorvaneSDK::Events::Game_Events::StringGameEvent>("newSkinUnlocked");
    view._shopItemToUse = a.shopItemToUse;
    view._skinImageUnlocked = &ball;
    view._skinImageLocked = &lockedBall;
    view._buyOrSelectButton = &button;
    view._costText = &cost;
    view._skinSelectedOutline = &outline.gameObject();
    view._unlockedVisuals = &unlocked.gameObject();
    view._lockedVisuals = &locked.gameObject();
    return view;
}

UIEntity& BuildShop(Scene& scene, Transform* parent, const GameAssets& a) {
    RectTransform& root = ScreenRoot(scene, "ShopGUI", parent);
    root.gameObject().AddComponent<Engine::Image>().SetColor(P::Backdrop);
    root.gameObject().AddComponent<FadeOnEnable>();
    auto& shop = root.gameObject().AddComponent<ShopGUI>();
    shop._shopSettings = a.shopSettings;
    shop._shopItemToUse = a.shopItemToUse;
    shop._notEnoughCoinsForPurchaseSkin = &Engine::Assets::Get<GameEvent>("notEnoughCoinsForPurchaseSkin");
    shop._newSkinUnlocked = &Engine::Assets::Get<MorvaneSDK::Events::Game_Events::StringGameEvent>("newSkinUnlocked");
    RectTransform& safe = SafeArea(scene, &root);

    Localized(scene, &safe, "txt_ball_skins", "Ball skins", {0.5f, 1.0f}, {0.0f, -130.0f}, {700.0f, 120.0f}, 88, P::Text);
    shop._backButton = &W::IconButton(scene, "BackButton", &safe, SpriteShape::Close, P::Slate, 120.0f);
    W::Place(AsRect(shop._backButton->transform()), {0.0f, 1.0f}, {0.5f, 0.5f}, {110.0f, -130.0f}, {120.0f, 120.0f});

    RectTransform& wallet = W::Rect(scene, "Coins", &safe);
    W::Place(wallet, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -250.0f}, {400.0f, 70.0f});
    Engine::Image& coinIcon = W::Icon(scene, "Coin", &wallet, SpriteShape::Coin, P::Gold, 60.0f);
    W::Place(AsRect(coinIcon.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {-70.0f, 0.0f}, {60.0f, 60.0f});
    Engine::Text& coinLabel = W::Label(scene, "CoinLabel", &wallet, "0", 56, P::Gold);
    coinLabel.SetAlignment(Engine::TextAnchor::MiddleLeft);
    W::Place(AsRect(coinLabel.transform()), {0.5f, 0.5f}, {0.0f, 0.5f}, {-25.0f, 0.0f}, {240.0f, 70.0f});
    // The coin display is a component of its own on the wallet row. It has the label and the
    // points-changed event, and the shop gets a pointer to it rather than to the label.
    auto& coins = wallet.gameObject().AddComponent<SpecialPointsView>();
    coins._coinLabel = &coinLabel;
    coins._onSpecialPointsChanged = a.specialPointsChanged;
    shop._specialPointsView = &coins;

    RectTransform& grid = W::Rect(scene, "Items", &safe);
    W::Place(grid, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {1000.0f, 1180.0f});
    auto& layout = grid.gameObject().AddComponent<Engine::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 230 + 3 * 20 = 980 of the 1000 units of width. Four rows
    // take 4 * 270 + 3 * 24 = 1152 of the 1180 units of height, so 16 skins fit and a fifth row
    // would pass the bottom of the grid.
    layout.SetCellSize({230.0f, 270.0f});
    layout.SetSpacing({20.0f, 24.0f});
    layout.SetConstraint(Engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(4);
    shop._itemContainer = &grid;
    // No cell is made here: the GUI calls this later, once for each item it wants, and passes the
    // parent, which must not be null because the scene is read from it. The lambda refers to the
    // assets and does not copy them.
    shop._shopItemPrefab = [&a](Transform* p) -> ShopItemView& { return BuildShopCell(W::SceneOf(p), p, a); };

    Engine::Button& pack = PlacedTextButton(scene, &safe, "CoinPackButton", "txt_get_coins", "+20 coins", P::Violet,
                                            {0.5f, 0.0f}, {0.0f, 170.0f}, {620.0f, 130.0f});
    Engine::Image& video = W::Icon(scene, "VideoIcon", &pack.transform(), SpriteShape::Video, P::Text, 64.0f);
    W::Place(AsRect(video.transform()), {0.0f, 0.5f}, {0.5f, 0.5f}, {80.0f, 0.0f}, {64.0f, 64.0f});
    // The spawner goes on before CoinPack, so it is already present on the object when that
    // component is added.
    AddCoinSpawner(pack.gameObject());
    pack.gameObject().AddComponent<CoinPack>();

    // The not-enough-coins panel over everything else.
    RectTransform& popup = W::Rect(scene, "NotEnoughCoinsPanel", &root);
    // The popup hangs from the root and not from the safe area, so its dimmed backdrop covers the
    // whole screen. It is created last to lie above the shop's controls.
    W::Fill(popup);
    // The backdrop is itself a button, so a press beside the dialog can close the popup too. It
    // comes before the dialog to stay behind it.
    shop._closeNotEnoughCoinsPanelBackgroundButton = &W::BackdropButton(scene, &popup, P::Dim);
    RectTransform& dialog = DialogPanel(scene, &popup, {820.0f, 560.0f});
    Localized(scene, &dialog, "txt_not_enough_coins", "Not enough coins!", {0.5f, 1.0f}, {0.0f, -100.0f},
              {760.0f, 100.0f}, 68, P::Text);
    Engine::Text& hint = Localized(scene, &dialog, "txt_not_enough_coins_hint",
                                   "Collect coins in the game or watch a video.", {0.5f, 0.5f}, {0.0f, 10.0f},
                                   {700.0f, 120.0f}, 40, P::Muted, Engine::FontStyle::Regular);
    hint.SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    shop._closeNotEnoughCoinsPanelButton = &PlacedTextButton(scene, &dialog, "CloseButton", "txt_close", "Close",
                                                             P::Blue, {0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 120.0f});
    shop.panelNotEnoughCoins = &popup.gameObject();
    return shop;
}

std::shared_ptr<const Engine::AnimatorController> HandController() {
    // Built at the first call and shared from then on, so a hand made for a later scene reuses the
    // same controller and clips.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto bob = [](const char* name, float amplitude, float period) {
            auto clip = std::make_shared<Engine::AnimationClip>(name, Engine::WrapMode::Loop);
            // The curve drives the child named "Sprite", so the name must match the one in
            // BuildTutorial. The first and last keys are equal, so the loop has no jump: "01" goes
            // from 0.55 to 1.15 at 0.6 seconds and is back at 0.55 at 1.2. Each step writes the
            // entire local position and sets x and z to 0.
            clip->AddCurve("Sprite",
                           Engine::AnimationCurve({{0.0f, 0.55f}, {period * 0.5f, 0.55f + amplitude}, {period, 0.55f}}),
                           [](GameObject& o, float y) { o.transform().SetLocalPosition({0.0f, y, 0.0f}); });
            return clip;
        };
        auto c = std::make_shared<Engine::AnimatorController>();
        c->AddTrigger("01").AddTrigger("02").AddTrigger("03");
        // A state without a clip: while the controller is in it, nothing here moves the sprite
        // from the place BuildTutorial gave it.
        c->AddState("idle");
        c->AddState("01", bob("01", 0.6f, 1.2f));
        c->AddState("02", bob("02", 0.3f, 0.8f));
        c->AddState("03", bob("03", 0.4f, 0.6f));
        // A trigger has the same name as the state it leads to, so one string serves for both. The
        // transitions start from any state, so the motion can go straight from "01" to "03"
        // without passing through idle.
        for (const char* state : {"01", "02", "03"}) c->AddAnyStateTransition(state).If(state);
        return c;
    }();
    return controller;
}

void BuildTutorial(Scene& scene, const GameAssets& a) {
    // The hint panel on a canvas of its own.
    GameObject& canvasObject = scene.CreateObjectWith<RectTransform>("TutorialCanvas");
    // Switched off before anything is added, so that the controller's fields are filled by the
    // time the object is activated at the end of this function.
    canvasObject.SetActive(false);
    // Drawn by the main camera (the controller sets it, with the sorting order, at its first
    // frame), so that every screen of the overlay canvas covers the hint.
    Engine::Canvas& canvas = Engine::AddOverlayCanvas(
        canvasObject, {.receivesPointer = false, .renderMode = Engine::CanvasRenderMode::ScreenSpaceCamera});
    RectTransform& safe = SafeArea(scene, &canvasObject.transform());
    Engine::Image& panel = W::Panel(scene, "TutorialPanel", &safe, Color::FromHex(0x1E2248, 0.85f), 40);
    panel.SetRaycastTarget(false);
    W::Place(AsRect(panel.transform()), {0.5f, 0.55f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {920.0f, 210.0f});
    Engine::Text& text = W::Label(scene, "TutorialText", &panel.transform(), "", 44, P::Text, Engine::FontStyle::Bold);
    W::Place(AsRect(text.transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 200.0f});
    text.SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    panel.gameObject().SetActive(false);

    // The hand: an arrow pointing down at its target (world units).
    GameObject& bottomLine = scene.CreateObject("TutorialBottomLine");
    // The mark stands at the height of the game-over line of the playfield, so it follows the
    // layout constant and not a number of its own.
    bottomLine.transform().SetPosition({0.0f, GameplayLayout::GameOverLineY, 0.0f});
    GameObject& handObject = scene.CreateObject("HandPointer");
    handObject.SetActive(false);
    // The picture is a child so that the clips can move it up and down while the hand object's own
    // position stays free for the target. The 0.55 is also the lowest point of each clip's curve,
    // so starting a clip causes no jump.
    GameObject& sprite = scene.CreateObject("Sprite", &handObject.transform());
    sprite.transform().SetLocalPosition({0.0f, 0.55f, 0.0f});
    sprite.transform().SetLocalRotation(180.0f);
    sprite.transform().SetLocalScale({0.6f, 0.8f, 1.0f});
    auto& renderer = sprite.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::ProceduralSprites::Get(SpriteShape::Arrow, 96));
    renderer.SetColor(Color::FromHex(0xFFE07A));
    renderer.SetSortingOrder(40);
    handObject.AddComponent<Engine::Animator>().SetController(HandController());
    auto& hand = handObject.AddComponent<HandPointer>();
    hand.bottomLine = &bottomLine.transform();

    auto& tutorial = canvasObject.AddComponent<TutorialController>();
    tutorial.isTutorialActive = a.isTutorialActive;
    tutorial.panelTutorialUi = &panel.gameObject();
    tutorial._textTutorial = &text;
    tutorial._tutorialCanvas = &canvas;
    tutorial.hand = &hand;
    // The hand is activated first, so it is already awake when the controller that refers to it
    // wakes.
    handObject.SetActive(true);
    canvasObject.SetActive(true);
}

}  // namespace

void BuildGameOverShopAndTutorial(Scene& scene, UIEntityPool& pool, const GameAssets& a) {
    // This comes before the pool entries, so the coin template exists by the time a screen with a
    // spawner can be built.
    RegisterCoinEffect();
    pool.Add({"GameOver", typeid(GameOverGUI),
              [&a](Transform* p) -> UIEntity& { return BuildGameOver(W::SceneOf(p), p, a); }});
    pool.Add({"OneMoreChance", typeid(OneMoreChanceGUI),
              [&a](Transform* p) -> UIEntity& { return BuildOneMoreChance(W::SceneOf(p), p, a); }});
    pool.Add({"Shop", typeid(ShopGUI), [&a](Transform* p) -> UIEntity& { return BuildShop(W::SceneOf(p), p, a); }});
    BuildTutorial(scene, a);
}

}  // namespace Ricolith
