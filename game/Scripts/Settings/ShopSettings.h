#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "game/Scripts/Settings/SaneRange.h"

namespace Ricolith {

// The ball skins in shop order and their prices.
class ShopSettings final : public Engine::Asset {
public:
    // A base price whose triple still fits a price; more skins than the shop shows are dropped.
    static constexpr SaneRange<std::int32_t> DefaultSkinCostRange{0, 1'000'000};
    static constexpr std::size_t MaxSkins = 64;

    // After load: a price outside its range is reported and replaced by the code default; skins
    // past MaxSkins are reported and dropped. Before SetBallSkinVisuals.
    void OnAfterDeserialize();

    const std::string& ShopItemToUsePlayerPrefString() const { return _shopItemToUsePlayerPrefString; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& BallSkinVisuals() const { return _ballSkinVisuals; }

    // The sprite of that name; else the first skin sprite there is; else none.
    std::shared_ptr<Engine::Sprite> GetBallSkinSprite(const std::string& skinName) const;
    // The base price x1 for indices 0-3, x2 for 4-12, x3 from 13 on.
    std::int32_t GetSkinCost(int skinShopIndex) const;
    // The name of the first skin sprite, else the empty text.
    std::string GetDefaultSkinName() const;

    // Replaces the skins and rebuilds the name map (the after-load step). A skin with a colour in
    // _ballSkinColors (same index) is drawn as a copy of its picture in that colour.
    void SetBallSkinVisuals(std::vector<std::shared_ptr<Engine::Sprite>> sprites);

    static constexpr std::int32_t CodeDefaultSkinCost = 200;
    std::int32_t _defaultSkinCost = CodeDefaultSkinCost;
    // Asset data: the skin names in shop order; the assets loader draws a sprite for each.
    std::vector<std::string> _ballSkinNames;
    // Asset data: "#RRGGBB" per skin, in the order of _ballSkinNames; missing or empty: as drawn.
    std::vector<std::string> _ballSkinColors;

    ENGINE_JSON_RECORD(ShopSettings, _defaultSkinCost, _ballSkinNames, _ballSkinColors)

private:
    std::string _shopItemToUsePlayerPrefString = "SHOPITEMTOUSE";
    std::vector<std::shared_ptr<Engine::Sprite>> _ballSkinVisuals;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> _ballSkinNameMap;
};

}  // namespace Ricolith
