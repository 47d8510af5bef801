#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Ricolith {

// The balls-left label beside the launcher ("x5"): lives at the scene root in world space,
// follows the launcher inside the play field, counts down during a volley, hides when the
// volley has been fired and pops in again when every ball is back or a new game starts.
class AvailableBallsText final : public Engine::Component {
public:
    // World units above the launcher.
    static constexpr float HeightOffset = 0.43f;

    void Show();
    void Hide();
    void SetPositionForEdges();
    void PlayShowTween();
    void OnRemainingBallsToShootChanged(int remainingBallsToShoot);
    bool IsShown() const { return _isShown; }

    // Scene data.
    GameEvent* _shootingSequenceCompleted = nullptr;
    GameEvent* _allBallsReturnedToPointer = nullptr;
    GameEvent* _newGameSessionStarted = nullptr;
    IntVariable* _remainingBallsToShootSequentially = nullptr;
    Engine::Text* _countLabel = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Subscribe(bool add);
    void SetCount(int n);

    bool _isShown = false;
};

}  // namespace Ricolith
