/*
 * Buys skins through the shop's cells and compares the coins, the selection and the stored
 * preferences afterwards. ShopModel connects the score handler, the items handler and the cells
 * through shared events and variables, so a tap on a cell runs the purchase without a screen. Most
 * tests read the preferences back in the same process; one restarts the engine on the same
 * directory, and one kills a child process during a purchase and opens its store from the parent.
 * That last test shows the rule the purchase keeps: coins and skin reach the disk together or not
 * at all.
 */
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ProceduralSprites.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemView.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemsHandler.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/Settings/ShopSettings.h"
#include "tests/support/EngineHarness.h"

namespace {

using Ricolith::ShopItemsHandler;
using Ricolith::ShopItemVariable;
using Ricolith::ShopItemView;
using Ricolith::ShopSettings;
using Ricolith::Scripts::ScoreHandler;
using StringGameEvent = MorvaneSDK::Events::Game_Events::StringGameEvent;

// The sprites share one circle texture and differ only in name, which is what the shop finds skins
// by. Names may repeat, and their order becomes the shop index.
std::vector<std::shared_ptr<Engine::Sprite>> Skins(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    const auto circle = Engine::ProceduralSprites::Circle(16);
    for (const auto& name : names) {
        auto s = Engine::Sprite::Create(circle->Texture(), circle->TextureRect(), circle->Pivot(), circle->PixelsPerUnit());
        s->SetName(name);
        sprites.push_back(std::move(s));
    }
    return sprites;
}

// These three read the preferences, not the variables in memory, so they show what a purchase has
// written.
int Coins() { return Ricolith::Scripts::PlayerPrefsManager::GetInt(ScoreHandler::SPECIALPOINTS, 0); }
std::string Bought() { return Ricolith::Scripts::PlayerPrefsManager::GetString(ShopItemsHandler::BoughtShopItemsPlayerPrefString, ""); }
std::string Selected() { return Ricolith::Scripts::PlayerPrefsManager::GetString("SHOPITEMTOUSE", ""); }

// The shop's model without its screen: the score handler, the handler and one cell per skin.
class ShopModel {
public:
    // The order matters: the visuals are set before the handler is built from the settings, and
    // the score handler exists before the cells are given it. The cells follow the order of the
    // names, so with the default list cells[1] is ball_red.
    explicit ShopModel(Testing::EngineHarness& engine, std::vector<std::string> names = {"ball_white", "ball_red", "ball_1",
                                                                                          "ball_10"}) {
        settings.SetBallSkinVisuals(Skins(names));
        score = &engine.Scene().CreateObject("ScoreHandler").AddComponent<ScoreHandler>();
        score->_specialPointsChanged = &coinsVariable;
        handler = std::make_unique<ShopItemsHandler>(&settings, &newSkinUnlocked, &shopItemToUse);
        // Added and removed with the same stored delegate, so that the destructor takes off
        // exactly what was added here.
        notEnough.AddListener(countNotEnough);
        for (const auto& skin : handler->GetSkinParameters()) {
            auto& cell = engine.Scene().CreateObject("Cell").AddComponent<ShopItemView>();
            cell._notEnoughCoinsForPurchaseSkin = &notEnough;
            cell._newSkinUnlocked = &newSkinUnlocked;
            cell._shopItemToUse = &shopItemToUse;
            cell.InitSkin(skin, score);
            cells.push_back(&cell);
        }
    }
    // The event is an asset of the process: the counter must not outlive the model.
    ~ShopModel() { notEnough.RemoveListener(countNotEnough); }
    // The stored delegate captures this, so a copy would go on counting into the original object.
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    // References to assets looked up by name. The cells and the handler are given the same
    // objects, which is how a purchase in one cell reaches the rest of the model.
    ShopSettings& settings = Engine::Assets::Get<ShopSettings>("TestShopSettings");
    Ricolith::GameEvent& notEnough = Engine::Assets::Get<Ricolith::GameEvent>("notEnoughCoinsForPurchaseSkin");
    StringGameEvent& newSkinUnlocked = Engine::Assets::Get<StringGameEvent>("newSkinUnlocked");
    ShopItemVariable& shopItemToUse = Engine::Assets::Get<ShopItemVariable>("shopItemToUse");
    Ricolith::IntVariable& coinsVariable = Engine::Assets::Get<Ricolith::IntVariable>("specialPointsChanged");
    ScoreHandler* score = nullptr;
    std::unique_ptr<ShopItemsHandler> handler;
    std::vector<ShopItemView*> cells;
    int notEnoughRaises = 0;

private:
    const Engine::Action countNotEnough{[this] { ++notEnoughRaises; }};
};

TEST(ShopSettings, PricesGrowWithTheShopIndex) {
    ShopSettings& settings = Engine::Assets::Get<ShopSettings>("Prices");
    // Indices 3 and 4, and 12 and 13, are the last and first of neighbouring price steps. Beyond
    // 13 the price stays at 600, as index 40 shows.
    const std::pair<int, int> cases[] = {{0, 200}, {3, 200}, {4, 400}, {12, 400}, {13, 600}, {40, 600}};
    for (auto [index, cost] : cases) EXPECT_EQ(settings.GetSkinCost(index), cost) << index;
    // The name "first" occurs twice on purpose. An unknown name gets the first sprite, not null,
    // as soon as the list has an entry.
    settings.SetBallSkinVisuals(Skins({"first", "second", "first"}));
    EXPECT_EQ(settings.GetDefaultSkinName(), "first");
    EXPECT_EQ(settings.GetBallSkinSprite("second")->Name(), "second");
    EXPECT_EQ(settings.GetBallSkinSprite("none")->Name(), "first");
}

TEST(ShopItemView, BuyingWithExactlyThePriceUnlocksSelectsStoresAndSaves) {
    Testing::EngineHarness engine;
    ShopModel shop(engine);
    // Exactly the price of index 1, so the purchase must accept an equal amount and leave 0.
    shop.score->specialPoints(200);
    ShopItemView& cell = *shop.cells[1];
    ASSERT_TRUE(cell.Skin()->IsLocked);
    // The first skin is the default one and is unlocked without a purchase.
    EXPECT_FALSE(shop.cells[0]->Skin()->IsLocked);

    cell.OnBuyOrSelectButtonClicked();

    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(shop.coinsVariable.Value(), 0);
    EXPECT_FALSE(cell.Skin()->IsLocked);
    EXPECT_EQ(shop.shopItemToUse.Value(), cell.Skin());
    // A bought name is stored with a comma after it, the last one included.
    EXPECT_EQ(Bought(), "ball_red,");
    EXPECT_EQ(Selected(), "ball_red");
    // No change is left waiting, so the purchase itself has saved and does not rely on a later
    // save.
    EXPECT_EQ(engine.Runtime().Prefs().PendingChanges(), 0u);
    EXPECT_EQ(shop.notEnoughRaises, 0);

    // Tapping the bought skin again only selects it: no second charge.
    shop.cells[0]->OnBuyOrSelectButtonClicked();
    // The other skin was selected just before, so this tap really changes the selection back. The
    // bought list must not gain a second ball_red.
    cell.OnBuyOrSelectButtonClicked();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Bought(), "ball_red,");
}

TEST(ShopItemView, TooFewCoinsRaisesTheNotEnoughEventAndChangesNothing) {
    Testing::EngineHarness engine;
    ShopModel shop(engine);
    // One coin below the price of 200, the nearest amount that must be refused.
    shop.score->specialPoints(199);
    const auto before = shop.shopItemToUse.Value();
    shop.cells[1]->OnBuyOrSelectButtonClicked();
    EXPECT_EQ(shop.notEnoughRaises, 1);
    EXPECT_EQ(Coins(), 199);
    EXPECT_TRUE(shop.cells[1]->Skin()->IsLocked);
    EXPECT_EQ(shop.shopItemToUse.Value(), before);
    // The key must be missing altogether: a refused purchase does not even write an empty list.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("ricolith_BOUGHTITEMS"));
}

TEST(ShopItemsHandler, BoughtNamesAreComparedWholeAndSurviveARestart) {
    Testing::TempDir dir;
    {
        // The inner scope ends the model and the engine before a second engine opens the same
        // directory.
        Testing::EngineHarness engine({.dataDir = dir.Path()});
        ShopModel shop(engine);
        shop.score->specialPoints(1000);
        // The longer name is bought first, so the stored list already contains the letters of
        // ball_1 when that skin is tapped. A plain substring search would take it for bought and
        // charge only once.
        shop.cells[3]->OnBuyOrSelectButtonClicked();  // "ball_10"
        shop.cells[2]->OnBuyOrSelectButtonClicked();  // "ball_1", a part of "ball_10"
        EXPECT_EQ(Bought(), "ball_10,ball_1,");
        EXPECT_EQ(Coins(), 1000 - 2 * 200);
    }
    // Drops the assets kept by the process, so that what the second model knows has to come from
    // the disk.
    Engine::Assets::Clear();
    Testing::EngineHarness engine({.dataDir = dir.Path()});
    ShopModel shop(engine);
    const auto& skins = shop.handler->GetSkinParameters();
    EXPECT_FALSE(skins[2]->IsLocked);
    EXPECT_FALSE(skins[3]->IsLocked);
    EXPECT_TRUE(skins[1]->IsLocked);
    ASSERT_TRUE(shop.shopItemToUse.Value());
    // The skin tapped last is the one selected after the restart.
    EXPECT_EQ(shop.shopItemToUse.Value()->Name, "ball_1");
}

enum class KillPoint { AfterCoinsWritten, AfterSkinWrittenBeforeSave, AfterSave };

// Kills a child process in the middle of a purchase, then reads what its store kept.
void PurchaseAndKill(const std::filesystem::path& dataDir, KillPoint point) {
    // SIGKILL ends the child without destructors or a last flush, so the parent finds only what
    // had been saved. The fork is needed because the signal ends the whole process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Testing::EngineHarness engine({.dataDir = dataDir});
        ShopModel shop(engine);
        shop.score->specialPoints(500);
        // Saves the 500 coins as the starting point. Otherwise a kill before the purchase is saved
        // would leave no coin value to compare with.
        Engine::PlayerPrefs::Save();
        auto die = [] { ::kill(::getpid(), SIGKILL); };
        // The listeners are added after the coins are set, since setting them changes the same
        // variable and would kill the child during preparation.
        if (point == KillPoint::AfterCoinsWritten) shop.coinsVariable.AddListener(Engine::Delegate<void(int)>(
            [die](int) { die(); }));
        if (point == KillPoint::AfterSkinWrittenBeforeSave)
            shop.shopItemToUse.AddListener(Engine::Delegate<void(Ricolith::SkinParametersRef)>(
                [die](Ricolith::SkinParametersRef) { die(); }));
        shop.cells[1]->OnBuyOrSelectButtonClicked();
        // Reached when no listener has fired, which is the AfterSave case: the purchase has
        // returned and its changes are saved.
        die();
        _exit(0);
    }
    int status = 0;
    // Waits until the child is gone, so the parent does not open the store while it is still being
    // written.
    waitpid(child, &status, 0);
    // The child must have ended by a signal; a normal exit would mean the kill never happened.
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(ShopItemView, AKillDuringAPurchaseNeverSplitsTheCoinsFromTheSkin) {
    struct Case {
        KillPoint point;
        int coins;
        const char* bought;
    };
    // In the first two rows the new values exist only in the child's memory or unsaved, so the
    // disk still shows 500 coins and no skin. After the save it shows 500 - 200 = 300 and the
    // skin.
    const Case cases[] = {
        {KillPoint::AfterCoinsWritten, 500, ""},
        {KillPoint::AfterSkinWrittenBeforeSave, 500, ""},
        {KillPoint::AfterSave, 300, "ball_red,"},
    };
    for (const Case& c : cases) {
        Testing::TempDir dir;
        PurchaseAndKill(dir.Path(), c.point);
        Engine::PreferenceStore store(dir.Path() / "prefs.sqlite");
        // The fallback of -1 tells a missing key apart from a balance of 0.
        EXPECT_EQ(store.GetInt("ricolith_SPECIALPOINTS", -1), c.coins) << static_cast<int>(c.point);
        EXPECT_EQ(store.GetString("ricolith_BOUGHTITEMS", ""), c.bought) << static_cast<int>(c.point);
    }
}

}  // namespace
