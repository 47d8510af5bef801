/*
 * Builds one shared record per skin and keeps its lock state in step with the stored list of
 * bought names. Unlock events add a name to that list, and changes of the selection variable are
 * written to a second preference. Lock flags are recomputed from the cached names whenever the
 * records are requested. Disposing drops the records and both connections.
 */
#include "game/Scripts/GUIScripts/Shop/ShopItemsHandler.h"

#include <algorithm>

#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "game/Scripts/Settings/ShopSettings.h"

namespace Ricolith {

namespace {

using NameCallback = Engine::Delegate<void(std::optional<std::string>)>;
using SkinCallback = Engine::Delegate<void(SkinParametersRef)>;

// Split at every ",", keeping empty pieces.
std::vector<std::string> SplitNames(const std::string& text) {
    // "a,b," gives "a", "b" and an empty last piece, since the text after the final comma is kept
    // as well. A skin name must therefore not contain a comma, or it would come back as two names.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t pos = text.find(','); pos != std::string::npos; pos = text.find(',', start)) {
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

ShopItemsHandler::ShopItemsHandler(ShopSettings* shopSettings,
                                   MorvaneSDK::Events::Game_Events::StringGameEvent* newSkinUnlocked,
                                   ShopItemVariable* shopItemToUse)
    : _shopSettings(shopSettings), _newSkinUnlocked(newSkinUnlocked), _shopItemToUse(shopItemToUse) {
    if (_newSkinUnlocked) unlocks_ = _newSkinUnlocked->Connect(NameCallback::Bind<&ShopItemsHandler::OnNewSkinUnlocked>(this));
    if (_shopItemToUse)
        skinChanges_ = _shopItemToUse->Connect(SkinCallback::Bind<&ShopItemsHandler::OnShopItemToUseChanged>(this));
    // The order matters: lock states are worked out from the bought names, and the initial
    // selection searches the finished records.
    UpdateBoughtShopItems();
    UpdateSkinParameters();
    SetInitialSelectedBallSkin();
}

ShopItemsHandler::~ShopItemsHandler() { Dispose(); }

void ShopItemsHandler::Dispose() {
    // The destructor calls this again after an explicit Dispose; the flag turns the second call
    // into a no-op.
    if (disposed_) return;
    disposed_ = true;
    _skinParameters.clear();
    unlocks_.Disconnect();
    skinChanges_.Disconnect();
}

void ShopItemsHandler::UpdateBoughtShopItems() {
    _boughtShopItems = SplitNames(Scripts::PlayerPrefsManager::GetString(BoughtShopItemsPlayerPrefString, ""));
}

void ShopItemsHandler::UpdateSkinParameters() {
    // Records are created once and afterwards updated in place, so cells sharing them see new lock
    // states without being handed new pointers.
    if (_skinParameters.empty() && _shopSettings) {
        const auto& visuals = _shopSettings->BallSkinVisuals();
        for (std::size_t i = 0; i < visuals.size(); ++i) {
            auto record = std::make_shared<SkinParameters>();
            record->Name = visuals[i] ? visuals[i]->Name() : std::string{};
            record->Sprite = visuals[i];
            record->Cost = _shopSettings->GetSkinCost(static_cast<int>(i));
            record->IsLocked = true;
            _skinParameters.push_back(std::move(record));
        }
    }
    for (std::size_t i = 0; i < _skinParameters.size(); ++i) {
        SkinParameters& record = *_skinParameters[i];
        const bool bought =
            std::find(_boughtShopItems.begin(), _boughtShopItems.end(), record.Name) != _boughtShopItems.end();
        // The first skin is free: with skins a, b, c and only c bought, a and c are unlocked and b
        // stays locked.
        record.IsLocked = !(i == 0 || bought);
    }
}

const std::vector<std::shared_ptr<SkinParameters>>& ShopItemsHandler::GetSkinParameters() {
    UpdateSkinParameters();
    return _skinParameters;
}

void ShopItemsHandler::SetInitialSelectedBallSkin() {
    if (!_shopSettings || !_shopItemToUse) return;
    const std::string stored =
        Scripts::PlayerPrefsManager::GetString(_shopSettings->ShopItemToUsePlayerPrefString(), "");
    for (const auto& record : _skinParameters) {
        // If no record carries the stored name, the loop ends and the variable keeps the value it
        // had.
        if (record->Name != stored) continue;
        _shopItemToUse->Value(record);
        return;
    }
}

void ShopItemsHandler::OnNewSkinUnlocked(std::optional<std::string> newSkinName) {
    // Save first, then re-read: the cached names come from the preference, and the next
    // UpdateSkinParameters would lock the new skin again if they lacked it.
    SaveUnlockedSkin(newSkinName.value_or(""));
    UpdateBoughtShopItems();
}

void ShopItemsHandler::SaveUnlockedSkin(const std::string& skinName) {
    const std::string bought = Scripts::PlayerPrefsManager::GetString(BoughtShopItemsPlayerPrefString, "");
    const auto names = SplitNames(bought);
    if (std::find(names.begin(), names.end(), skinName) != names.end()) return;
    // Appends name and comma, so "a,b," plus c becomes "a,b,c,". The check above keeps a repeated
    // unlock from adding a duplicate.
    Scripts::PlayerPrefsManager::SetString(BoughtShopItemsPlayerPrefString, bought + skinName + ",");
}

void ShopItemsHandler::OnShopItemToUseChanged(SkinParametersRef itemToUse) {
    // A cleared selection is ignored, which leaves the last stored name in place.
    if (!_shopSettings || !itemToUse) return;
    Scripts::PlayerPrefsManager::SetString(_shopSettings->ShopItemToUsePlayerPrefString(), itemToUse->Name);
}

}  // namespace Ricolith
