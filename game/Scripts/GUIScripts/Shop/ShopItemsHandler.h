#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/GUIScripts/Shop/IShopItemsHandler.h"
#include "sdk/Runtime/Events/GameEvents/StringGameEvent.h"

namespace Ricolith {

class ShopItemVariable;
class ShopSettings;

// Keeps the skins with their lock states and stores, in the game's preferences, the bought skins
// ("BOUGHTITEMS": names each followed by ",") and the selection ("SHOPITEMTOUSE"). Nothing here
// flushes the store: the purchase that wrote these saves once after all its writes.
class ShopItemsHandler final : public IShopItemsHandler {
public:
    static constexpr const char* BoughtShopItemsPlayerPrefString = "BOUGHTITEMS";

    ShopItemsHandler(ShopSettings* shopSettings, MorvaneSDK::Events::Game_Events::StringGameEvent* newSkinUnlocked,
                     ShopItemVariable* shopItemToUse);
    ~ShopItemsHandler() override;
    ShopItemsHandler(const ShopItemsHandler&) = delete;
    ShopItemsHandler& operator=(const ShopItemsHandler&) = delete;

    const std::vector<std::shared_ptr<SkinParameters>>& GetSkinParameters() override;
    void UpdateBoughtShopItems();
    void UpdateSkinParameters();
    void SetInitialSelectedBallSkin();
    void OnNewSkinUnlocked(std::optional<std::string> newSkinName);
    void SaveUnlockedSkin(const std::string& skinName);
    void OnShopItemToUseChanged(SkinParametersRef itemToUse);
    void Dispose() override;

    const std::vector<std::string>& BoughtShopItems() const { return _boughtShopItems; }

private:
    std::vector<std::shared_ptr<SkinParameters>> _skinParameters;
    std::vector<std::string> _boughtShopItems;
    ShopSettings* _shopSettings = nullptr;
    MorvaneSDK::Events::Game_Events::StringGameEvent* _newSkinUnlocked = nullptr;
    ShopItemVariable* _shopItemToUse = nullptr;
    bool disposed_ = false;
    Engine::ScopedConnection unlocks_;
    Engine::ScopedConnection skinChanges_;
};

}  // namespace Ricolith
