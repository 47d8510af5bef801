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

    void Dispose() override;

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
