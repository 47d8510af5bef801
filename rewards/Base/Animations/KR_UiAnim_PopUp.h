#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kindral::Animations {

// The pop-in and pop-out of a panel. The panel's open state is its fading group's own active
// flag: open from the first frame of an opening to the end of a closing.
//
// A close asked again while one runs starts another from the current scale and alpha; the
// first close whose fade ends deactivates the panel (so a caller may ask for the close on every
// frame). An opening cancels every tween this animation started, closes included, so a close
// still running cannot hide the panel that opens again.
class KR_UiAnim_PopUp final : public Engine::Component {
public:
    bool IsOpen() const;
    Engine::GameObject* View() const;

    // The panel's active flag, without animation.
    void StartAs(bool enableThis);
    void PlayOpen();
    void PlayClose();

    // Scene data.
    float _startSize = 0.75f;
    float _endSize = 1.0f;
    float _startAlpha = 0.0f;
    // Seconds.
    float _duration = 0.25f;
    Engine::CanvasGroup* _panelCanvas = nullptr;
    Engine::RectTransform* _target = nullptr;

private:
    void KillOpening();
    void KillAll();

    // The last scale tween started.
    Engine::TweenHandle _tween;
    std::vector<Engine::TweenHandle> opening_;
    std::vector<Engine::TweenHandle> closing_;
};

}  // namespace Kindral::Animations
