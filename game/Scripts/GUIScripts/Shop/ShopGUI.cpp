/*
 * Fills the shop with one cell per skin each time it is enabled, and shows a panel when a purchase
 * lacks coins. The items handler built in OnInit supplies the skins, and the cells are kept in a
 * pool between showings. Event and button connections last from enable to disable.
 */
#include "game/Scripts/GUIScripts/Shop/ShopGUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Scripts/GUIScripts/CurrencyView.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemView.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemsHandler.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/ScoreHandler.h"

namespace Ricolith {

void ShopGUI::OnInit() {
    if (_specialPointsView) _specialPointsView->Init();
    _shopItemsHandler = std::make_unique<Ricolith::ShopItemsHandler>(_shopSettings, _newSkinUnlocked, _shopItemToUse);
}

void ShopGUI::OnEnable() {
    // The panel may have been left open when the shop was last hidden.
    if (panelNotEnoughCoins) panelNotEnoughCoins->SetActive(false);
    if (_notEnoughCoinsForPurchaseSkin)
        subscriptions_.push_back(_notEnoughCoinsForPurchaseSkin->Connect(
            Engine::Action::Bind<&ShopGUI::OnNotEnoughCoinsForPurchaseSkin>(this)));
    // The close button and the panel's background share one handler.
    for (Engine::Button* b : {_closeNotEnoughCoinsPanelButton, _closeNotEnoughCoinsPanelBackgroundButton})
        if (b)
            subscriptions_.push_back(
                b->onClick.Connect(Engine::Action::Bind<&ShopGUI::OnClosePopUpPanelClicked>(this)));
    if (_backButton)
        subscriptions_.push_back(
            _backButton->onClick.Connect(Engine::Action::Bind<&ShopGUI::OnBackButtonClicked>(this)));
    CreateOrReuseShopItems();
}

void ShopGUI::OnDisable() { subscriptions_.clear(); }

void ShopGUI::CreateOrReuseShopItems() {
    if (!_shopItemsHandler) return;
    const auto& skins = _shopItemsHandler->GetSkinParameters();
    // Only the shortfall is created: with 3 pooled cells and 5 skins, two are added. Testing the
    // prefab in the condition keeps the loop from running forever when none is set.
    while (_shopItemPool.size() < skins.size() && _shopItemPrefab) {
        ShopItemView& cell = _shopItemPrefab(_itemContainer);
        cell.gameObject().SetActive(false);
        _shopItemPool.push_back(&cell);
    }
    // Walks the whole pool, not just the skins, so surplus cells are switched off: 5 cells and 4
    // skins leave the last one inactive but ready for reuse.
    for (std::size_t i = 0; i < _shopItemPool.size(); ++i) {
        ShopItemView* cell = _shopItemPool[i];
        const bool used = i < skins.size();
        cell->gameObject().SetActive(used);
        // Reused cells are initialised again as well, so each follows the refreshed skin now at
        // its index.
        if (used) cell->InitSkin(skins[i], Scripts::ScoreHandler::instance);
    }
}

void ShopGUI::OnNotEnoughCoinsForPurchaseSkin() {
    if (panelNotEnoughCoins) panelNotEnoughCoins->SetActive(true);
}

void ShopGUI::OnClosePopUpPanelClicked() {
    if (panelNotEnoughCoins) panelNotEnoughCoins->SetActive(false);
}

void ShopGUI::OnBackButtonClicked() {
    if (uiManager) uiManager->Hide<ShopGUI>();
}

}  // namespace Ricolith
