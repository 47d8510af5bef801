/*
 * Runs one shop cell, from showing its skin to buying or selecting it. InitSkin supplies the
 * shared skin record and the score handler, and a tap then branches on the record's lock flag. A
 * purchase ends in the same selection step as a tap on an unlocked skin. The outline follows the
 * shared selection variable, not the tap itself.
 */
#include "game/Scripts/GUIScripts/Shop/ShopItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/ScoreHandler.h"

namespace Ricolith {

namespace {
using SkinCallback = Engine::Delegate<void(SkinParametersRef)>;
}

void ShopItemView::OnEnable() {
    if (_buyOrSelectButton)
        subscriptions_.push_back(
            _buyOrSelectButton->onClick.Connect(Engine::Action::Bind<&ShopItemView::OnBuyOrSelectButtonClicked>(this)));
    // Each cell listens to the same variable, so choosing one skin also lets the previously chosen
    // cell drop its outline.
    if (_shopItemToUse)
        subscriptions_.push_back(_shopItemToUse->Connect(SkinCallback::Bind<&ShopItemView::OnSkinChanged>(this)));
}

void ShopItemView::OnDisable() { subscriptions_.clear(); }

void ShopItemView::InitSkin(std::shared_ptr<SkinParameters> param, Scripts::ScoreHandler* scoreHandler) {
    _skinParameters = std::move(param);
    _scoreHandler = scoreHandler;
    // With a null record the old pictures stay, but taps do nothing, because the click handler
    // checks the record too.
    if (!_skinParameters) return;
    if (_skinImageUnlocked) _skinImageUnlocked->SetSprite(_skinParameters->Sprite);
    if (_skinImageLocked) _skinImageLocked->SetSprite(_skinParameters->Sprite);
    ToggleLockedVisuals(_skinParameters->IsLocked);
    OnShopItemToUseChanged();
}

// Changes only what is displayed; the record's IsLocked flag is left to the caller.
void ShopItemView::ToggleLockedVisuals(bool isLock) {
    if (_costText && _skinParameters) _costText->SetText(std::to_string(_skinParameters->Cost));
    if (_unlockedVisuals) _unlockedVisuals->SetActive(!isLock);
    if (_lockedVisuals) _lockedVisuals->SetActive(isLock);
}

void ShopItemView::OnShopItemToUseChanged() {
    if (!_skinSelectedOutline) return;
    const SkinParametersRef selected = _shopItemToUse ? _shopItemToUse->Value() : nullptr;
    // Compares names rather than pointers, so two separate records of one skin count as the same
    // selection.
    _skinSelectedOutline->SetActive(_skinParameters && selected && selected->Name == _skinParameters->Name);
}

void ShopItemView::OnBuyOrSelectButtonClicked() {
    if (!_skinParameters) return;
    if (_skinParameters->IsLocked) TryUnlockSkin();
    else SetSkinAsSelected();
}

void ShopItemView::SetSkinAsSelected() {
    if (_shopItemToUse && _skinParameters) _shopItemToUse->Value(_skinParameters);
}

void ShopItemView::TryUnlockSkin() {
    if (!_skinParameters || !_scoreHandler) return;
    if (!_scoreHandler->HasEnoughSpecialPoints(_skinParameters->Cost)) {
        if (_notEnoughCoinsForPurchaseSkin) _notEnoughCoinsForPurchaseSkin->Raise();
        return;
    }
    _scoreHandler->RemoveSpecialPoints(_skinParameters->Cost);
    _skinParameters->IsLocked = false;
    // Raised before the selection and the save, so that a listener storing the bought name has its
    // write included in the single Save below.
    if (_newSkinUnlocked) _newSkinUnlocked->Raise(std::optional<std::string>(_skinParameters->Name));
    ToggleLockedVisuals(false);
    SetSkinAsSelected();
    Engine::PlayerPrefs::Save();
}

}  // namespace Ricolith
