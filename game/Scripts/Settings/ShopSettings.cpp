/*
 * Repairs the loaded shop data, then turns the skin sprites into the pictures, names and prices
 * that the shop asks for. OnAfterDeserialize comes first and limits the price and the name list.
 * SetBallSkinVisuals then takes the finished sprites, tints those that have a colour at the same
 * index, and builds the name map from the result. The getters only read that state, so before
 * SetBallSkinVisuals they find no sprite and no default name.
 */
#include "game/Scripts/Settings/ShopSettings.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

namespace Ricolith {

namespace {

// The end pointer is compared because from_chars stops quietly at the first bad digit: "#12G456"
// would otherwise read as 0x12. "#FF8000" gives 0xFF8000.
std::optional<Engine::Color> ParseColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return Engine::Color::FromHex(rgb);
}

// A copy of sprite's pixels multiplied by color, under the same name.
std::shared_ptr<Engine::Sprite> Tinted(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Color color) {
    const auto& source = sprite->Texture();
    if (!source) return sprite;
    auto texture = Engine::Texture2D::Create(source->Width(), source->Height());
    for (int y = 0; y < source->Height(); ++y)
        for (int x = 0; x < source->Width(); ++x) {
            const Engine::Color c = source->GetPixel(x, y);
            // Multiplying makes a white pixel take the full colour and leaves a black one black;
            // alpha is kept, so the outline does not change.
            texture->SetPixel(x, y, {c.r * color.r, c.g * color.g, c.b * color.b, c.a});
        }
    texture->Apply();
    auto tinted = Engine::Sprite::Create(texture, sprite->TextureRect(), sprite->Pivot(), sprite->PixelsPerUnit());
    // The name map and GetDefaultSkinName use the sprite's name, so the copy must carry it.
    tinted->SetName(sprite->Name());
    return tinted;
}

}  // namespace

void ShopSettings::OnAfterDeserialize() {
    _defaultSkinCost = InRangeOr("ShopSettings _defaultSkinCost", _defaultSkinCost, DefaultSkinCostRange, CodeDefaultSkinCost);
    if (_ballSkinNames.size() > MaxSkins) {
        Engine::Log::Error("ShopSettings: {} skins are more than the shop holds; the first {} are kept", _ballSkinNames.size(),
                           MaxSkins);
        _ballSkinNames.resize(MaxSkins);
    }
}

std::shared_ptr<Engine::Sprite> ShopSettings::GetBallSkinSprite(const std::string& skinName) const {
    if (auto it = _ballSkinNameMap.find(skinName); it != _ballSkinNameMap.end()) return it->second;
    for (const auto& s : _ballSkinVisuals)
        if (s) return s;
    return nullptr;
}

// With a base of 200, index 3 costs 200, index 4 costs 400 and index 13 costs 600; a negative
// index costs the base price.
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
    // Null sprites keep their place in the list, so that each index still meets its own colour.
    for (std::size_t i = 0; i < _ballSkinVisuals.size() && i < _ballSkinColors.size(); ++i) {
        if (!_ballSkinVisuals[i] || _ballSkinColors[i].empty()) continue;
        if (const auto color = ParseColor(_ballSkinColors[i])) _ballSkinVisuals[i] = Tinted(_ballSkinVisuals[i], *color);
        else Engine::Log::Warning("ShopSettings: skin colour '{}' is not #RRGGBB; the skin keeps its picture",
                                  _ballSkinColors[i]);
    }
    // Built after the tinting, so that a lookup gives the tinted copy. Of two sprites with one
    // name, the later is found.
    _ballSkinNameMap.clear();
    for (const auto& s : _ballSkinVisuals)
        if (s) _ballSkinNameMap[s->Name()] = s;
}

}  // namespace Ricolith
