#pragma once

#include <string>

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Ball/IBallSkin.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/Settings/SkinParameters.h"

namespace Engine {
class SpriteRenderer;
}

namespace Ricolith {

class IBall;
class ShopItemVariable;
class ShopSettings;

// Follows the selected skin: the ball's sprite is the skin's sprite.
class BallSkin final : public IBallSkin {
public:
    BallSkin(IBall* ball, Engine::SpriteRenderer* skinRenderer, ShopItemVariable* shopItemToUse,
             GameEvent* mainBallSpriteChanged, ShopSettings* shopSettings);
    ~BallSkin() override;
    BallSkin(const BallSkin&) = delete;
    BallSkin& operator=(const BallSkin&) = delete;

    // Stops following the skin (it stays connected, so that a ball used again resumes without
    // connecting anew).
    void Dispose() override;
    // Follows the skin again, as a new one does from its start.
    void Resume();

private:
    void OnShopItemToUseChanged(SkinParametersRef newSkinParameters);

    IBall* _ball = nullptr;
    Engine::SpriteRenderer* _skinRenderer = nullptr;
    ShopItemVariable* _shopItemToUse = nullptr;
    GameEvent* _mainBallSpriteChanged = nullptr;
    ShopSettings* _shopSettings = nullptr;
    std::string _lastReceivedShopItemName;
    bool disposed_ = false;
    Engine::ScopedConnection skinChanges_;
};

}  // namespace Ricolith
