/*
 * Declares a shop screen that links cells, an item handler and shared events. The handler supplies
 * the skin records, the pool keeps the cells that display them, and the scene's events and
 * variable carry purchases and selection between the two. Connections are held in a list, so
 * dropping its entries ends them.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/Shop/IShopItemsHandler.h"
#include "game/Scripts/GUIScripts/UIEntity.h"
#include "sdk/Runtime/Events/GameEvents/StringGameEvent.h"

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace Ricolith {

class CurrencyView;
class ShopItemVariable;
class ShopItemView;
class ShopSettings;

// The shop screen: one cell per skin of the settings, reused on every showing, and the panel that
// tells the player the coins are not enough.
class ShopGUI final : public UIEntity {
public:
    using ShopItemTemplate = std::function<ShopItemView&(Engine::Transform* parent)>;

    void CreateOrReuseShopItems();
    void OnBackButtonClicked();
    void OnNotEnoughCoinsForPurchaseSkin();
    void OnClosePopUpPanelClicked();

    const std::vector<ShopItemView*>& ShopItemPool() const { return _shopItemPool; }
    // Borrowed pointer: the screen keeps ownership, and the result is null as long as no handler
    // has been created.
    IShopItemsHandler* ShopItemsHandler() const { return _shopItemsHandler.get(); }

    // Scene data.
    CurrencyView* _specialPointsView = nullptr;
    Engine::GameObject* panelNotEnoughCoins = nullptr;
    Engine::Button* _closeNotEnoughCoinsPanelButton = nullptr;
    Engine::Button* _closeNotEnoughCoinsPanelBackgroundButton = nullptr;
    Engine::Button* _backButton = nullptr;
    Engine::Transform* _itemContainer = nullptr;
    // Returns a reference, so a template has to deliver a real cell for the given parent; an empty
    // std::function throws when called.
    ShopItemTemplate _shopItemPrefab;
    ShopSettings* _shopSettings = nullptr;
    GameEvent* _notEnoughCoinsForPurchaseSkin = nullptr;
    MorvaneSDK::Events::Game_Events::StringGameEvent* _newSkinUnlocked = nullptr;
    ShopItemVariable* _shopItemToUse = nullptr;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Plain pointers, so clearing this list would not destroy the cells.
    std::vector<ShopItemView*> _shopItemPool;
    std::unique_ptr<IShopItemsHandler> _shopItemsHandler;
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith
