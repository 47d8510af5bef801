/*
 * Gathers the addresses of the game's shared events, variables and settings in one table. The
 * first call of Get builds it through Make, which looks up the event and value assets by name,
 * then loads the settings from JSON and completes them. The order inside Make matters: the skin
 * settings are handed a variable looked up earlier, and the ball pictures are made from names that
 * the shop settings bring. Scene builders take the table by const reference and copy its pointers
 * into their components.
 */
#include "game/GameAssets/GameAssets.h"

#include "engine/core/Asset.h"
#include "engine/render/ProceduralSprites.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/Settings/AdvertisementSettings.h"
#include "game/Scripts/Settings/ColorsSettings.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/ShopSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

namespace {

// Pixels across of a drawn ball skin.
constexpr int kSkinPixels = 64;

// Returns one sprite per name, in the order of the names, so index i of the result belongs to
// names[i]; an empty list gives an empty result. The sprites share the texture of a single drawn
// circle, but each is an object of its own because the name is set on the sprite.
std::vector<std::shared_ptr<Engine::Sprite>> SkinSprites(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    const auto circle = Engine::ProceduralSprites::Circle(kSkinPixels);
    for (const auto& name : names) {
        auto sprite = Engine::Sprite::Create(circle->Texture(), circle->TextureRect(), circle->Pivot(), circle->PixelsPerUnit());
        sprite->SetName(name);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

GameAssets Make() {
    using Engine::Assets;
    GameAssets a;
    a.newGameSessionRequested = &Assets::Get<GameEvent>("newGameSessionRequested");
    a.newGameSessionStarted = &Assets::Get<GameEvent>("newGameSessionStarted");
    a.gameOver = &Assets::Get<GameEvent>("gameOver");
    a.gameBoundsReady = &Assets::Get<GameEvent>("gameBoundsReady");
    a.shootingSequenceStarted = &Assets::Get<GameEvent>("shootingSequenceStarted");
    a.shootingSequenceCompleted = &Assets::Get<GameEvent>("shootingSequenceCompleted");
    a.allBallsReturnedToPointer = &Assets::Get<GameEvent>("allBallsReturnedToPointer");
    a.returnBallsRequestedByPlayer = &Assets::Get<GameEvent>("returnBallsRequestedByPlayer");
    a.allBricksAreCleared = &Assets::Get<GameEvent>("allBricksAreCleared");
    a.mainBallSpriteChanged = &Assets::Get<GameEvent>("mainBallSpriteChanged");
    a.firstBallReturnedToPointer = &Assets::Get<GameEvent>("firstBallReturnedToPointer");
    a.ballSpeedUpGameEvent = &Assets::Get<FloatGameEvent>("ballSpeedUpGameEvent");
    a.scoreChanged = &Assets::Get<IntGameEvent>("scoreChanged");
    a.internetConnectionStatusChanged = &Assets::Get<BoolGameEvent>("internetConnectionStatusChanged");

    a.shopItemToUse = &Assets::Get<ShopItemVariable>("shopItemToUse");
    a.remainingBallsToShootSequentially = &Assets::Get<IntVariable>("remainingBallsToShootSequentially");
    a.isAiming = &Assets::Get<BoolVariable>("isAiming");
    a.isTutorialActive = &Assets::Get<BoolVariable>("isTutorialActive");
    a.highScoreChanged = &Assets::Get<IntVariable>("highScoreChanged");
    a.specialPointsChanged = &Assets::Get<IntVariable>("specialPointsChanged");
    a.activeSkinId = &Assets::Get<IntVariable>("activeSkinId");

    a.skinSettings = &Assets::LoadJson<SkinSettings>("SkinSettings", "Settings/SkinSettings");
    // Assigned before OnAfterDeserialize, so the pointer is already in place when that step runs.
    a.skinSettings->_activeSkinId = a.activeSkinId;
    a.skinSettings->OnAfterDeserialize();
    a.pointerSettings = &Assets::LoadJson<PointerSettings>("PointerSettings", "Settings/PointerSettings");
    a.pointerSettings->OnAfterDeserialize();
    a.advertisementSettings = &Assets::LoadJson<AdvertisementSettings>("AdvertisementSettings", "Settings/AdvertisementSettings");
    a.advertisementSettings->OnAfterDeserialize();
    a.colorsSettings = &Assets::LoadJson<ColorsSettings>("ColorsSettings", "Settings/ColorsSettings");
    a.shopSettings = &Assets::LoadJson<ShopSettings>("ShopSettings", "Settings/ShopSettings");
    a.shopSettings->OnAfterDeserialize();
    // Has to follow the load, since the names come out of the JSON.
    a.shopSettings->SetBallSkinVisuals(SkinSprites(a.shopSettings->_ballSkinNames));
    return a;
}

}  // namespace

const GameAssets& GameAssets::Get() {
    // A function-local static is initialised once, even if several threads arrive at the first
    // call together, so the settings are not loaded again and the returned reference stays valid
    // until the process ends.
    static const GameAssets assets = Make();
    return assets;
}

}  // namespace Ricolith
