#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Engine {
class Button;
}

namespace Ricolith {

class OneMoreChanceCounter;

// Shown at game over when a rewarded video is loaded: a countdown offers the video; watched to
// the end it removes the two lowest rows and play goes on, a failed or skipped video restarts the
// countdown, and the countdown's end or the game-over button lead to the game-over screen.
class OneMoreChanceGUI final : public UIEntity {
public:
    void OnOneMoreChanceButtonClick();
    void OnGameOverButtonClick();
    void OnGameOverCountdownFinished();
    void TryUseChance();
    // An answer that arrives after this showing of the screen ended is logged and dropped.
    void OnRewardedVideoShow(bool showSuccess);
    void ChanceUsedSuccess();
    void ChanceUseFailed();

    // Scene data.
    BoolVariable* isOneMoreChanceActive = nullptr;
    GameEvent* _gameOverCounterFinished = nullptr;
    Engine::Button* _useChanceButton = nullptr;
    Engine::Button* _gameOverButton = nullptr;
    OneMoreChanceCounter* _counter = nullptr;

protected:
    void OnInit() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    // Counts the showings, so that a rewarded answer knows whether its showing is still on.
    std::uint64_t showing_ = 0;
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith
