#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/Settings/SkinParameters.h"
#include "sdk/Runtime/Events/GameEvents/StringGameEvent.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Ricolith {

class ShopItemVariable;
namespace Scripts {
class ScoreHandler;
}

// One cell of the shop: a locked skin shows its price and is bought with coins, an unlocked one
// is selected with a tap; the outline marks the selected skin.
class ShopItemView final : public Engine::Component {
public:
    void InitSkin(std::shared_ptr<SkinParameters> param, Scripts::ScoreHandler* scoreHandler);
    void ToggleLockedVisuals(bool isLock);
    void OnShopItemToUseChanged();
    void OnBuyOrSelectButtonClicked();
    // Not enough coins: raises the not-enough event and changes nothing. Otherwise takes the
    // coins, stores the skin and selects it, then saves the store once, so a kill at any moment
    // keeps either the coins and no skin or the skin without the coins.
    void TryUnlockSkin();
    void SetSkinAsSelected();

    const std::shared_ptr<SkinParameters>& Skin() const { return _skinParameters; }

    // Scene data.
    GameEvent* _notEnoughCoinsForPurchaseSkin = nullptr;
    ShopItemVariable* _shopItemToUse = nullptr;
    MorvaneSDK::Events::Game_Events::StringGameEvent* _newSkinUnlocked = nullptr;
    Engine::Image* _skinImageUnlocked = nullptr;
    Engine::Image* _skinImageLocked = nullptr;
    Engine::Button* _buyOrSelectButton = nullptr;
    Engine::Text* _costText = nullptr;
    Engine::GameObject* _skinSelectedOutline = nullptr;
    Engine::GameObject* _unlockedVisuals = nullptr;
    Engine::GameObject* _lockedVisuals = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinChanged(SkinParametersRef) { OnShopItemToUseChanged(); }

    std::shared_ptr<SkinParameters> _skinParameters;
    Scripts::ScoreHandler* _scoreHandler = nullptr;
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith
