/*
 * Keeps the ball's sprite in step with the skin held by a shop variable. The constructor connects
 * one handler and calls it once by hand with the current value; later changes reach the same
 * handler. Dispose only sets a flag that the handler tests, so Resume can clear it and apply the
 * current skin again over the same connection.
 */
#include "game/Scripts/Ball/BallSkin.h"

#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Ball/IBall.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/Settings/ShopSettings.h"

namespace Ricolith {

namespace {
using SkinCallback = Engine::Delegate<void(SkinParametersRef)>;
}

BallSkin::BallSkin(IBall* ball, Engine::SpriteRenderer* skinRenderer, ShopItemVariable* shopItemToUse,
                   GameEvent* mainBallSpriteChanged, ShopSettings* shopSettings)
    : _ball(ball),
      _skinRenderer(skinRenderer),
      _shopItemToUse(shopItemToUse),
      _mainBallSpriteChanged(mainBallSpriteChanged),
      _shopSettings(shopSettings) {
    if (!_shopItemToUse) return;
    skinChanges_ = _shopItemToUse->Connect(SkinCallback::Bind<&BallSkin::OnShopItemToUseChanged>(this));
    OnShopItemToUseChanged(_shopItemToUse->Value());
}

BallSkin::~BallSkin() = default;

void BallSkin::Dispose() { disposed_ = true; }

void BallSkin::Resume() {
    disposed_ = false;
    // Forgetting the last name lets an unchanged skin pass the duplicate test in the handler and
    // be applied again.
    _lastReceivedShopItemName.clear();
    if (_shopItemToUse) OnShopItemToUseChanged(_shopItemToUse->Value());
}

void BallSkin::OnShopItemToUseChanged(SkinParametersRef newSkinParameters) {
    if (disposed_) return;
    // A null skin counts as an empty name, which equals the initial or cleared one, so nothing is
    // applied then.
    const std::string name = newSkinParameters ? newSkinParameters->Name : std::string{};
    if (name == _lastReceivedShopItemName) return;
    _lastReceivedShopItemName = name;
    if (_skinRenderer && _shopSettings) _skinRenderer->SetSprite(_shopSettings->GetBallSkinSprite(name));
    _ball->RefreshCollider();
    if (_ball->IsMainBall() && _mainBallSpriteChanged) _mainBallSpriteChanged->Raise();
}

}  // namespace Ricolith
