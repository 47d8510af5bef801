#pragma once

namespace Ricolith {

struct GameAssets;

// Template paths of the board's objects. Every row object is drawn one world unit across; the
// row generator scales it to its slot.
inline constexpr const char* RowTemplatePath = "Ricolith/Row";
inline constexpr const char* BrickTemplatePath = "Ricolith/Brick";
inline constexpr const char* PlusBonusTemplatePath = "Ricolith/PlusBonus";
inline constexpr const char* CoinTemplatePath = "Ricolith/Coin";
inline constexpr const char* HorizontalBonusTemplatePath = "Ricolith/HorizontalBonus";
inline constexpr const char* VerticalBonusTemplatePath = "Ricolith/VerticalBonus";
inline constexpr const char* BounceBonusTemplatePath = "Ricolith/BounceBonus";
inline constexpr const char* RemovalParticleTemplatePath = "Ricolith/RowObjectParticle";
inline constexpr const char* BallPlus1TemplatePath = "Ricolith/BallPlus1";
inline constexpr const char* CoinPlus1TemplatePath = "Ricolith/CoinPlus1";

// The brick template's sprite: one world unit wide at a local x scale of 1.
inline constexpr float BrickSpriteWidth = 1.0f;

// Registers the board's templates once per process (later calls do nothing).
void RegisterBoardTemplates(const GameAssets& assets);

}  // namespace Ricolith
