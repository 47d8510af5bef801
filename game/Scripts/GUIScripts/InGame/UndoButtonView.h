/*
 * Holds the scene references and state of the undo button. UndoButtonHandler takes the two events
 * from here to subscribe to, and pushes the look back through ToggleTransparency.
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

// The undo button. The first change to full after each enable does not pop.
class UndoButtonView final : public Engine::Component {
public:
    GameEvent* ShootingSequenceStarted() const { return _shootingSequenceStarted; }
    GameEvent* AllBallsReturnedToPointer() const { return _allBallsReturnedToPointer; }
    Engine::Button* Button() const { return _undoButton; }
    // Reports the last value given to ToggleTransparency, even when no canvas group or button is
    // set; false before the first call.
    bool IsTransparent() const { return isTransparent_; }

    void ToggleTransparency(bool isTransparent);
    void ToggleVisibility(bool isVisible);
    void PlayScaleAnimation();

    // Scene data.
    GameEvent* _shootingSequenceStarted = nullptr;
    GameEvent* _allBallsReturnedToPointer = nullptr;
    Engine::Button* _undoButton = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::RectTransform* _root = nullptr;

protected:
    // Re-arms the skip for the next time the button is enabled.
    void OnDisable() override { _skipInitializationAnimation = true; }

private:
    bool _skipInitializationAnimation = true;
    bool isTransparent_ = false;
};

}  // namespace Ricolith
