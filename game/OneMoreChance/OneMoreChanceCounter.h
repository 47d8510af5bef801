#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Ricolith {

// The countdown panel of the one-more-chance screen: fades in, then empties a radial fill over
// timeWait seconds of game time under a number label, and raises _gameOverCounterFinished when
// the time is up. It can stand still (while a rewarded video runs) and start again from full.
class OneMoreChanceCounter final : public Engine::Component {
public:
    void PauseCountdown() { _isPaused = true; }
    void UnpauseCountdown() { _isPaused = false; }
    void RestartCountdown();
    bool IsPaused() const { return _isPaused; }

    // Scene data.
    GameEvent* _gameOverCounterFinished = nullptr;
    Engine::Image* _imageCounter = nullptr;
    Engine::Text* _textCounter = nullptr;
    // Seconds of game time.
    float timeWait = 8.0f;
    float timerPerCounter = 0.75f;
    Engine::CanvasGroup* _panelGroup = nullptr;
    Engine::CanvasGroup* _panelInternalGroup = nullptr;
    float _transition1 = 0.5f;
    float _transition2 = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ShowTransition();
    Engine::Routine Counting();

    bool _isPaused = false;
};

}  // namespace Ricolith
