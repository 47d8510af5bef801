#include "game/Scripts/Settings/ShopSettings.h"

namespace Ricolith {

std::shared_ptr<Engine::Sprite> ShopSettings::GetBallSkinSprite(const std::string& skinName) const {
    if (auto it = _ballSkinNameMap.find(skinName); it != _ballSkinNameMap.end()) return it->second;
    for (const auto& s : _ballSkinVisuals)
        if (s) return s;
    return nullptr;
}

std::int32_t ShopSettings::GetSkinCost(int skinShopIndex) const {
    if (skinShopIndex <= 3) return _defaultSkinCost;
    if (skinShopIndex <= 12) return _defaultSkinCost * 2;
    return _defaultSkinCost * 3;
}

std::string ShopSettings::GetDefaultSkinName() const {
    for (const auto& s : _ballSkinVisuals)
        if (s) return s->Name();
    return {};
}

void ShopSettings::SetBallSkinVisuals(std::vector<std::shared_ptr<Engine::Sprite>> sprites) {
    _ballSkinVisuals = std::move(sprites);
    _ballSkinNameMap.clear();
    for (const auto& s : _ballSkinVisuals)
        if (s) _ballSkinNameMap[s->Name()] = s;
}

}  // namespace Ricolith
