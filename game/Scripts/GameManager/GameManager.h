#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GameManager/GameState.h"

namespace Ricolith {

class ShopItemVariable;
class ShopSettings;

// Owns the state of the game session: starts a new game on newGameSessionRequested, ends it when
// a brick reaches the bottom, and asks the ads layer for the mid-game interstitial 0.3 s of game
// time after every volley.
class GameManager final : public Engine::Component {
public:
    static inline GameManager* instance = nullptr;
    static constexpr int TargetFrameRate = 60;
    // Seconds of game time between the end of a volley and the interstitial request.
    static constexpr float MidGameInterstitialDelay = 0.3f;

    GameManager();
    ~GameManager() override;

    bool IsGameRunning() const { return _gameState == GameState::game; }
    Ricolith::GameState GameState() const { return _gameState; }
    bool IsShowBrickHit() const { return true; }
    void SetGameState(Ricolith::GameState newGameState) { _gameState = newGameState; }

    void StartNewGame();
    void GameOver();
    // Waits delay seconds of game time, then runs a when it is set.
    Engine::Routine Wait(std::function<void()> a, float delay);

    bool IsWaitShootingEnd() const { return _isWaitShootingEnd; }

    // Scene data.
    ShopSettings* _shopSettings = nullptr;
    GameEvent* _newGameSessionStarted = nullptr;
    GameEvent* _gameOver = nullptr;
    GameEvent* _newGameSessionRequested = nullptr;
    BoolGameEvent* _internetConnectionStatusChanged = nullptr;
    ShopItemVariable* _shopItemToUse = nullptr;
    // Read and written directly by the save controller and the one-more-chance screen.
    Ricolith::GameState _gameState = GameState::menu;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetInitialBallSkin();

    bool _isWaitShootingEnd = false;
    Engine::ScopedConnection newGameRequests_;
};

}  // namespace Ricolith
