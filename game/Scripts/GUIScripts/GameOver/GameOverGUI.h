#pragma once

#include <memory>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Ricolith {

class CoinEffectSpawner;
class SkinSettings;

// The game-over screen: deletes the saved game and asks for the standard interstitial each time
// it is shown, shows the score and the best score, and offers restart, 20 coins for a rewarded
// video, rate-us, shop, settings and the main menu.
class GameOverGUI final : public UIEntity {
public:
    static constexpr int REWARD = 20;

    void ShowGameOverAds();
    void OnRestartGameButtonClicked();
    // Bound to the rewarded-coins button by the screen's template.
    void OnGetCoinButtonClick();
    void OnSettingsButtonClicked();
    void OnShopButtonClicked();
    void OnRateUsButtonClicked();
    void OnMenuButtonClicked();

    // Scene data.
    SkinSettings* _skinSettings = nullptr;
    GameEvent* _newGameSessionRequested = nullptr;
    Engine::Button* _rewardedCoinsButton = nullptr;
    Engine::Button* _restartGameButton = nullptr;
    Engine::Button* _settingsButton = nullptr;
    Engine::Button* _shopButton = nullptr;
    Engine::Button* _rateUsButton = nullptr;
    Engine::Button* _mainMenuButton = nullptr;
    Engine::Text* _scoreLabel = nullptr;
    Engine::Text* _highScoreLabel = nullptr;
    CoinEffectSpawner* _coinEffectSpawner = nullptr;
    Engine::GameObject* _bestScorePanel = nullptr;
    Engine::GameObject* _highScorePanel = nullptr;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCoinsRewarded();

    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> _useSavedProgress;
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith
