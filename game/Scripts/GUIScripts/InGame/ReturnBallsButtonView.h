/*
 * Holds the scene references of the return-balls button and the events its handler works with. The
 * view neither listens to nor raises these events itself; ReturnBallsHandler fetches them through
 * the getters.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Ricolith {

// The return-balls button: full (alpha 1, interactable) or dimmed (alpha 0.3, not interactable).
class ReturnBallsButtonView final : public Engine::Component {
public:
    // The one event here that the handler raises, on a click; it listens to the other three. Any
    // of them may be null, and the handler tests for that.
    GameEvent* ReturnBallsRequestedByPlayer() const { return _returnBallsRequestedByPlayer; }
    GameEvent* ShootingSequenceStarted() const { return _shootingSequenceStarted; }
    GameEvent* AllBallsReturnedToPointer() const { return _allBallsReturnedToPointer; }
    GameEvent* NewGameSessionStarted() const { return _newGameSessionStarted; }
    Engine::Button* Button() const { return _returnBallsButton; }

    void ToggleButtonVisibility(bool isVisible);
    void PlayScaleAnimation();
    // Deactivates the whole root object, and nothing in this class activates it again.
    void DisableButton();

    // Scene data.
    GameEvent* _returnBallsRequestedByPlayer = nullptr;
    GameEvent* _shootingSequenceStarted = nullptr;
    GameEvent* _allBallsReturnedToPointer = nullptr;
    GameEvent* _newGameSessionStarted = nullptr;
    Engine::RectTransform* _root = nullptr;
    Engine::Button* _returnBallsButton = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Ricolith
