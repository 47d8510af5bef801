#pragma once

#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith {

class AdvertisementSettings;
class ColorsSettings;
class PointerSettings;
class ShopItemVariable;
class ShopSettings;
class SkinSettings;

// The shared event and value assets and the settings assets of the game, made once per process
// (settings from assets/Settings/) and handed to the scene builders. Every pointer is set.
struct GameAssets {
    GameEvent* newGameSessionRequested = nullptr;
    GameEvent* newGameSessionStarted = nullptr;
    GameEvent* gameOver = nullptr;
    GameEvent* gameBoundsReady = nullptr;
    GameEvent* shootingSequenceStarted = nullptr;
    GameEvent* shootingSequenceCompleted = nullptr;
    GameEvent* allBallsReturnedToPointer = nullptr;
    GameEvent* returnBallsRequestedByPlayer = nullptr;
    GameEvent* allBricksAreCleared = nullptr;
    GameEvent* mainBallSpriteChanged = nullptr;
    GameEvent* firstBallReturnedToPointer = nullptr;
    FloatGameEvent* ballSpeedUpGameEvent = nullptr;
    IntGameEvent* scoreChanged = nullptr;
    BoolGameEvent* internetConnectionStatusChanged = nullptr;

    ShopItemVariable* shopItemToUse = nullptr;
    IntVariable* remainingBallsToShootSequentially = nullptr;
    BoolVariable* isAiming = nullptr;
    BoolVariable* isTutorialActive = nullptr;
    IntVariable* highScoreChanged = nullptr;
    IntVariable* specialPointsChanged = nullptr;
    IntVariable* activeSkinId = nullptr;

    SkinSettings* skinSettings = nullptr;
    PointerSettings* pointerSettings = nullptr;
    AdvertisementSettings* advertisementSettings = nullptr;
    ColorsSettings* colorsSettings = nullptr;
    ShopSettings* shopSettings = nullptr;

    // Made on the first call.
    static const GameAssets& Get();
};

}  // namespace Ricolith
